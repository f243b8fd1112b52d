#pragma once
// Which wizard the command line asks for; pure, so it is tested on its own.
#include <string>

// The process command line less the program name (quoted or not) and the
// blanks and tabs after it.
std::wstring ArgumentsFromCommandLine(const std::wstring& commandLine);

struct ModeDecision {
  bool uninstall = false;
  std::wstring removeArgument;  // the text after the first "remove "
};

ModeDecision SelectMode(const std::wstring& arguments);

#pragma once
// Which wizard the command line asks for; pure, so it is tested on its own.
#include <string>

// The process command line less the program name (quoted or not) and the
// blanks and tabs after it.
std::wstring ArgumentsFromCommandLine(const std::wstring& commandLine);

struct ModeDecision {
  bool uninstall = false;
  // The text after the first "remove ", less one pair of quotes around all of it.
  std::wstring removeArgument;
};

ModeDecision SelectMode(const std::wstring& arguments);

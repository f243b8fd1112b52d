#pragma once
// What a new shortcut holds, in the order the shell link is told.
#include <string>
#include <vector>

enum class ShellLinkField { WorkingDirectory, Path, IconLocation, Arguments };

struct ShellLinkWrite {
  ShellLinkField field;
  std::wstring value;  // for IconLocation the icon file; the index is always 0
};

// Working folder, target, the target's first icon, and the arguments only
// when there are any (a single blank is an argument).
std::vector<ShellLinkWrite> ShellLinkWrites(const std::wstring& target,
                                            const std::wstring& workingDirectory,
                                            const std::wstring& arguments);

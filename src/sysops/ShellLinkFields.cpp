/*
 * Builds the ordered list of writes for a new shortcut; CreateShellLink applies them one by one to
 * the shell link.
 */
#include "sysops/ShellLinkFields.h"

std::vector<ShellLinkWrite> ShellLinkWrites(const std::wstring& target,
                                            const std::wstring& workingDirectory,
                                            const std::wstring& arguments) {
  std::vector<ShellLinkWrite> writes{{ShellLinkField::WorkingDirectory, workingDirectory},
                                     {ShellLinkField::Path, target},
                                     {ShellLinkField::IconLocation, target}};
  // An empty text adds no write, so the link's arguments stay unset.
  if (!arguments.empty()) writes.push_back({ShellLinkField::Arguments, arguments});
  return writes;
}

/*
 * Splits a shortcut name at its last backslash into group and file name, and breaks a group into
 * its folder names, outermost first.
 */
#include "install/InstallationRunShortcuts.h"

// "Tools\Help.lnk" with default "Pkg" gives {"Tools", "Help.lnk"}; "Help.lnk" gives {"Pkg",
// "Help.lnk"}.
ShortcutPlace SplitShortcutName(const std::wstring& name, const std::wstring& defaultGroup) {
  const auto lastSeparator = name.rfind(L'\\');
  if (lastSeparator == std::wstring::npos) return {defaultGroup, name};
  return {name.substr(0, lastSeparator), name.substr(lastSeparator + 1)};
}

// "A\B" gives {"A", "B"}; a doubled backslash keeps an empty piece between.
std::vector<std::wstring> GroupPieces(const std::wstring& group) {
  std::vector<std::wstring> pieces;
  std::wstring::size_type start = 0;
  for (auto separator = group.find(L'\\'); separator != std::wstring::npos;
       separator = group.find(L'\\', start)) {
    pieces.push_back(group.substr(start, separator - start));
    start = separator + 1;
  }
  pieces.push_back(group.substr(start));
  return pieces;
}

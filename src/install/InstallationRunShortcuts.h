#pragma once
// Where a shortcut of the desktop_sc and startmenu_sc lists goes: the name may
// carry its own group of sub-folders in front of the file name.
#include <string>
#include <vector>

struct ShortcutPlace {
  std::wstring group;     // sub-folders below the special folder, "" for none
  std::wstring fileName;  // the shortcut file's own name, extension included
};

// A name holding a backslash brings its own group (everything before the last
// backslash), replacing the default one.
ShortcutPlace SplitShortcutName(const std::wstring& name, const std::wstring& defaultGroup);

// The group's folders from the outermost in; an empty group gives one empty piece.
std::vector<std::wstring> GroupPieces(const std::wstring& group);

#pragma once
// How the installation run reads each entry of its lists: the keys it takes
// and how they are expanded. The run and the publisher's plan (qarncheck)
// both read entries here, so the plan shows what the run will do.
#include <functional>
#include <string>

class DescriptionEntry;

// ExpandPlaceholders with the window's members as they are at the call.
using ExpandText = std::function<std::wstring(const std::wstring&)>;

struct FileCopyEntry {
  std::wstring source;
  std::wstring destination;  // the file's full path, name included
};
FileCopyEntry ReadFileCopy(const DescriptionEntry& entry, const ExpandText& expand);

struct FolderCopyEntry {
  std::wstring source;
  std::wstring destination;  // with a trailing backslash; empty when the entry gives none
  // Both given: the run copies (or reports the missing source); else it passes over.
  bool Given() const { return !source.empty() && !destination.empty(); }
};
FolderCopyEntry ReadFolderCopy(const DescriptionEntry& entry, const ExpandText& expand);

// The folder a del_folders entry names; empty when none.
std::wstring ReadDeletePath(const DescriptionEntry& entry, const ExpandText& expand);
// A path holding a wildcard is never deleted.
bool HasWildcard(const std::wstring& path);

struct ShortcutEntry {
  std::wstring target;
  std::wstring arguments;
  std::wstring group;     // sub-folders below the special folder ("" for none), expanded
  std::wstring fileName;  // the shortcut file's own name
  // A shortcut needs a target and a name; without them the run passes over.
  bool given = false;
  bool Given() const { return given; }
};
// groupTemplate: the group of names without one of their own, unexpanded.
ShortcutEntry ReadShortcut(const DescriptionEntry& entry, const std::wstring& groupTemplate,
                           const ExpandText& expand);

/*
 * Reads the keys of each kind of description entry and passes every value through the caller's
 * expand function. Placeholders therefore resolve with the window's values as they are at the
 * call.
 */
#include "install/InstallEntries.h"

#include "install/InstallationRunShortcuts.h"
#include "package/Description.h"

namespace {

std::wstring Read(const DescriptionEntry& entry, const wchar_t* key, const ExpandText& expand) {
  return expand(entry.ValueText(key));
}

}  // namespace

FileCopyEntry ReadFileCopy(const DescriptionEntry& entry, const ExpandText& expand) {
  // from_file fills source and to_file fills destination, in that order.
  return {Read(entry, L"from_file", expand), Read(entry, L"to_file", expand)};
}

FolderCopyEntry ReadFolderCopy(const DescriptionEntry& entry, const ExpandText& expand) {
  FolderCopyEntry copy{Read(entry, L"from_folder", expand), Read(entry, L"to_folder", expand)};
  // The backslash is added only when both paths are given, which also keeps back() off an empty
  // destination.
  if (copy.Given() && copy.destination.back() != L'\\') copy.destination += L'\\';
  return copy;
}

std::wstring ReadDeletePath(const DescriptionEntry& entry, const ExpandText& expand) {
  return Read(entry, L"del_folder", expand);
}

bool HasWildcard(const std::wstring& path) { return path.find(L'*') != std::wstring::npos; }

ShortcutEntry ReadShortcut(const DescriptionEntry& entry, const std::wstring& groupTemplate,
                           const ExpandText& expand) {
  ShortcutEntry shortcut;
  shortcut.target = Read(entry, L"trg", expand);
  shortcut.arguments = Read(entry, L"params", expand);
  const std::wstring name = Read(entry, L"shortcut_name", expand);
  // Target and name must both be non-empty after expansion. Otherwise group and fileName stay
  // empty.
  shortcut.given = !shortcut.target.empty() && !name.empty();
  if (!shortcut.given) return shortcut;
  // The name is expanded once more here, as the shortcut is made.
  const ShortcutPlace place = SplitShortcutName(expand(name), expand(groupTemplate));
  shortcut.group = place.group;
  shortcut.fileName = place.fileName;
  return shortcut;
}

/*
 * Derives removal targets by cutting expanded entry texts at their last backslash, and orders
 * shortcut group folders so each comes before any folder holding it; it is all string work.
 */
#include "uninstall/RemovalTargets.h"

#include <algorithm>

std::optional<std::wstring> CopiedFolderTarget(const std::wstring& destination,
                                               const std::wstring& source) {
  const size_t lastBackslash = source.rfind(L'\\');
  if (lastBackslash == std::wstring::npos) return std::nullopt;
  // Source "D:\data\pics" copied into "C:\app" gives "C:\app\pics"; a source ending in a backslash
  // gives an empty last component.
  return destination + L"\\" + source.substr(lastBackslash + 1);
}

std::wstring ShortcutFolderPart(const std::wstring& expandedName) {
  const size_t lastBackslash = expandedName.rfind(L'\\');
  if (lastBackslash == std::wstring::npos) return std::wstring();
  return expandedName.substr(0, lastBackslash);
}

std::wstring ShortcutFilePart(const std::wstring& expandedName) {
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back;
  // "Pub\App" gives "App".
  return expandedName.substr(expandedName.rfind(L'\\') + 1);
}

std::vector<std::wstring> InnermostFirst(std::vector<std::wstring> folders) {
  // A folder's path is longer than the path of any folder holding it; equal
  // paths end up side by side.
  std::sort(folders.begin(), folders.end(), [](const std::wstring& a, const std::wstring& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  // Only exact, case-sensitive duplicates go: {"G\A", "G\A\B", "G\A"} becomes {"G\A\B", "G\A"}.
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  return folders;
}

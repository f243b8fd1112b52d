#include "uninstall/RemovalTargets.h"

std::optional<std::wstring> CopiedFolderTarget(const std::wstring& destination,
                                               const std::wstring& source) {
  const size_t lastBackslash = source.rfind(L'\\');
  if (lastBackslash == std::wstring::npos) return std::nullopt;
  return destination + L"\\" + source.substr(lastBackslash + 1);
}

std::wstring ShortcutFolderPart(const std::wstring& expandedName) {
  const size_t lastBackslash = expandedName.rfind(L'\\');
  if (lastBackslash == std::wstring::npos) return std::wstring();
  return expandedName.substr(0, lastBackslash);
}

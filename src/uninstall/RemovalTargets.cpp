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

namespace {
bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool IsFullyQualified(const std::wstring& path) {
  if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == L':' && IsSeparator(path[2])) {
    return true;
  }
  // \\server\share\..., but not the device namespaces \\?\ and \\.\ .
  return path.size() >= 5 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] != L'?' &&
         path[2] != L'.' && !IsSeparator(path[2]);
}
}  // namespace

bool HasDotSegment(const std::wstring& path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::wstring segment = path.substr(start, end - start);
    if (segment == L"." || segment == L"..") return true;
    start = end + 1;
  }
  return false;
}

bool IsSafeSingleFileTarget(const std::wstring& path) {
  return IsFullyQualified(path) && !HasDotSegment(path);
}

/*
 * Joins a folder and a name the way Windows paths join. Control characters, ", <, > and | are
 * rejected with a QarnError. An empty part yields the other part unchanged, and this happens
 * before that check is made.
 */
#include "package/CombinePath.h"

#include "base/QarnError.h"

namespace {

bool HasInvalidPathCharacter(const std::wstring& part) {
  for (const wchar_t c : part) {
    if (static_cast<unsigned long>(c) < 0x20 || c == L'"' || c == L'<' || c == L'>' || c == L'|') {
      return true;
    }
  }
  return false;
}

bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool IsRooted(const std::wstring& path) {
  if (path.empty()) return false;
  if (path[0] == L'\\' || path[0] == L'/') return true;
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == L':';
}

}  // namespace

std::wstring CombinePath(const std::wstring& first, const std::wstring& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  if (HasInvalidPathCharacter(first) || HasInvalidPathCharacter(second)) {
    throw QarnError(L"Invalid characters in path");
  }
  // A rooted second part replaces the first. For example, "C:\a" with "D:\b" gives "D:\b", and
  // "C:" with "x" gives "C:x".
  if (IsRooted(second)) return second;
  const wchar_t last = first.back();
  if (last == L'\\' || last == L'/' || last == L':') return first + second;
  return first + L'\\' + second;
}

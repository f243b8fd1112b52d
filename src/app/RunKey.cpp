#include "app/RunKey.h"

#include <cstdint>
#include <cwctype>

namespace {

// Slashes as backslashes, no doubled or trailing ones, ends without the dots
// and blanks Windows drops, ASCII letters in one case.
std::wstring Normalised(const std::wstring& name) {
  std::wstring text;
  for (wchar_t c : name) {
    if (c == L'/') c = L'\\';
    if (c == L'\\' && (text.empty() || text.back() == L'\\')) continue;
    if (c < 0x80) c = static_cast<wchar_t>(std::towupper(c));
    text += c;
  }
  while (!text.empty() && (text.back() == L'\\' || text.back() == L'.' || text.back() == L' ')) {
    text.pop_back();
  }
  return text;
}

}  // namespace

std::wstring RunObjectName(const std::wstring& packageFolderName) {
  const std::wstring key = Normalised(packageFolderName);
  if (key.empty()) return L"";
  // A digest: an object name may hold no backslash and has a length limit.
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : key) {
    hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  static const wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring name = L"Local\\qarn-setup-run-";
  for (int shift = 60; shift >= 0; shift -= 4) name += kDigits[(hash >> shift) & 0xF];
  return name;
}

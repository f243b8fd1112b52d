/*
 * Decodes a description's bytes by byte-order mark, then by UTF-8 validity, then as the ANSI code
 * page, and strips the line breaks from the resulting text.
 */
#include "package/TextDecode.h"

#include "base/AnsiCodePage.h"
#include "base/Utf.h"

namespace {

bool StartsWith(const std::string& bytes, const char* mark, std::size_t length) {
  return bytes.compare(0, length, mark, length) == 0;
}

// Pairs bytes into UTF-16 units from `from` on, in the given byte order: FF FE 41 00 read as
// little-endian gives the single unit 0x0041.
std::u16string Utf16Units(const std::string& bytes, std::size_t from, bool bigEndian) {
  std::u16string units;
  units.reserve((bytes.size() - from) / 2);
  // A dangling last byte is no character and is dropped.
  for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  return units;
}

}  // namespace

std::wstring DecodeText(const std::string& bytes) {
  // The marks are tested before validity, so a marked file never falls through to the ANSI code
  // page; a text shorter than a mark matches none.
  if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) return Utf8ToWide(bytes.substr(3));
  if (StartsWith(bytes, "\xFF\xFE", 2)) return Utf16ToWide(Utf16Units(bytes, 2, false));
  if (StartsWith(bytes, "\xFE\xFF", 2)) return Utf16ToWide(Utf16Units(bytes, 2, true));
  if (IsValidUtf8(bytes)) return Utf8ToWide(bytes);
  return AnsiToWide(bytes);
}

std::wstring JoinLines(const std::wstring& text) {
  std::wstring joined;
  joined.reserve(text.size());
  for (const wchar_t c : text) {
    if (c != L'\r' && c != L'\n') joined.push_back(c);
  }
  return joined;
}

/*
 * Parses a signed 32-bit whole number from decimal or hexadecimal text, giving nullopt for any
 * stray character instead of throwing.
 */
#include "package/WholeNumber.h"

namespace {

int DigitValue(wchar_t c, int base) {
  int value = -1;
  if (c >= L'0' && c <= L'9') value = c - L'0';
  else if (c >= L'a' && c <= L'f') value = c - L'a' + 10;
  else if (c >= L'A' && c <= L'F') value = c - L'A' + 10;
  // Letters a to f are read in every base, so base 10 turns them away here: 'a' gives 10, which is
  // not below 10.
  return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(const std::wstring& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == L' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
    negative = text[i] == L'-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == L'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;

  // The negative side reaches one further, to -2147483648.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    // Checked after each digit, magnitude stays within 2^31 before the next multiply, so the
    // 64-bit value never overflows; "-$80000000" reaches exactly 2147483648 and passes.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

/*
 * Converts ANSI-code-page bytes with two MultiByteToWideChar calls, one to measure and one to
 * fill.
 */
#include "base/AnsiCodePage.h"

#include <windows.h>

#include <climits>

std::wstring AnsiToWide(const std::string& bytes) {
  // Empty input, input too long for an int, or a failed measurement all give an empty string.
  if (bytes.empty() || bytes.size() > INT_MAX) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, &text[0], length);
  return text;
}

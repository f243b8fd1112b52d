/*
 * Converts between UTF-16 and UTF-8 with the Win32 calls, in two passes. The first call, with no
 * buffer, measures the result, and the second fills a string of exactly that size.
 */
#include "e2e/driver/Text.h"

#include <windows.h>

std::string ToUtf8(const std::wstring& text) {
  // Empty input returns at once, because a size of 0 from the measuring call could not be told
  // apart from a failure.
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size,
                      nullptr, nullptr);
  return out;
}

std::wstring FromUtf8(const std::string& bytes) {
  if (bytes.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), &out[0], size);
  return out;
}

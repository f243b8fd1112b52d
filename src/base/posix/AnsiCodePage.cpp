#include "base/AnsiCodePage.h"

// Without a system ANSI code page, Latin-1: every byte is the character of
// the same number, so no byte is ever lost.
std::wstring AnsiToWide(const std::string& bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
  return text;
}

/*
 * Turns a version resource's translation entry into the query path for its ProductVersion text.
 */
#include "sysops/VersionQuery.h"

namespace {

// Fills from the right, one nibble at a time: 0x04E4 puts 4, e, 4, 0 at positions 3 to 0, giving
// "04e4".
std::wstring FourHexDigits(unsigned short value) {
  static const wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring text(4, L'0');
  for (int i = 3; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    value = static_cast<unsigned short>(value >> 4);
  }
  return text;
}

}  // namespace

std::wstring ProductVersionQuery(unsigned short language, unsigned short codePage) {
  return L"\\StringFileInfo\\" + FourHexDigits(language) + FourHexDigits(codePage) +
         L"\\ProductVersion";
}

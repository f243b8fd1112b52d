#include "base/Decimal.h"

std::wstring DecimalText(std::int64_t value, std::size_t minDigits) {
  // The magnitude as unsigned, so that the most negative value has one too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), L'0');
  if (value < 0) digits.insert(digits.begin(), L'-');
  return digits;
}

#include "sysops/ByteSize.h"

#include <cmath>

#include "base/Decimal.h"

namespace {

constexpr const wchar_t* kUnits[] = {L"B", L"KB", L"MB", L"GB", L"TB"};
constexpr int kLastUnit = 4;

}  // namespace

std::wstring FormatByteSizeWithSeparator(std::uint64_t bytes, const std::wstring& decimalSeparator) {
  double size = static_cast<double>(bytes);
  int unit = 0;
  // Compared before any rounding: 1048575 bytes stay 1023.99...KB here.
  while (size >= 1024.0 && unit < kLastUnit) {
    size *= 0.0009765625;
    ++unit;
  }
  // size has at most 53 significant bits and stays below 2^25, so the
  // fraction times 100 plus one half is exact: the rounding never depends on
  // the C library's printf.
  const double whole = std::floor(size);
  const double hundredths = std::floor((size - whole) * 100.0 + 0.5);
  std::uint64_t integerPart = static_cast<std::uint64_t>(whole);
  std::uint64_t fraction = static_cast<std::uint64_t>(hundredths);
  if (fraction == 100) {
    ++integerPart;
    fraction = 0;
  }
  return DecimalText(static_cast<std::int64_t>(integerPart)) + decimalSeparator +
         DecimalText(static_cast<std::int64_t>(fraction), 2) + kUnits[unit];
}

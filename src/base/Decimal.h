#pragma once
// A whole number as decimal digits, without the C library's formatted
// output: std::to_wstring and swprintf bring its whole printf engine (with
// the floating-point conversions) into setup.exe for a few counters and a
// date.
#include <cstddef>
#include <cstdint>
#include <string>

// "-" for a negative value, then at least minDigits digits (zeros in front).
std::wstring DecimalText(std::int64_t value, std::size_t minDigits = 1);

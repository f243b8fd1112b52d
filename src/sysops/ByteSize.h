#pragma once
#include <cstdint>
#include <string>

// A byte count as the user reads it: scaled by 1024 up to TB, two decimals
// rounded half away from zero, the given decimal separator, no thousands
// separator, the unit right after the number ("1.50KB", "1048576.00TB").
std::wstring FormatByteSizeWithSeparator(std::uint64_t bytes, const std::wstring& decimalSeparator);

#pragma once
// Free-space helpers of the install window.
#include <cstdint>
#include <string>

// Free bytes of the drive named by the first two characters; 0 on failure.
std::uint64_t GetDiskFreeBytes(const std::wstring& path);
// "1.50KB": two decimals with the user's decimal separator, units B to TB.
std::wstring FormatByteSize(std::uint64_t bytes);

#pragma once
// Free space of a destination drive, as the select page shows and checks it.
#include <cstdint>
#include <optional>
#include <string>

// Free bytes of the drive named by the first two characters; 0 on failure.
std::uint64_t GetDiskFreeBytes(const std::wstring& path);
// All free bytes of a drive root (GetDiskFreeSpaceExW's total free bytes);
// none when they cannot be read.
std::optional<std::uint64_t> GetTotalFreeBytes(const std::wstring& driveRoot);
// "1.50KB": two decimals with the user's decimal separator, units B to TB.
std::wstring FormatByteSize(std::uint64_t bytes);

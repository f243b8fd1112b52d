#pragma once
// The value of [CD] in the install window: where the disc's files lie.
#include <string>

// appPath is the program's folder with its trailing backslash. A drive
// letter path gives the drive ("D:"); a network path gives the whole folder
// without its trailing backslash ("\\server\share\math5").
std::wstring CdDriveFor(const std::wstring& appPath);

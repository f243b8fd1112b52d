#pragma once
#include <string>

// Joins a folder and a name; throws QarnError("Invalid characters in path").
std::wstring CombinePath(const std::wstring& first, const std::wstring& second);

#pragma once
// Conversions between the program's UTF-16 texts and the UTF-8 files and
// console output of the scenarios.
#include <string>

std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& bytes);

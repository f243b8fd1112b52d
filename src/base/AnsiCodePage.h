#pragma once
#include <string>

// Bytes in the system's ANSI code page (Latin-1 where there is none).
std::wstring AnsiToWide(const std::string& bytes);

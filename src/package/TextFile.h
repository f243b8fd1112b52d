#pragma once
#include <string>

// The file's lines joined with nothing between them; empty when the file is
// missing or unreadable. Never throws.
std::wstring ReadTextFile(const std::wstring& path);

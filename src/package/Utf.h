#pragma once
// The one place where UTF-8 and wide texts are converted (wchar_t is UTF-16
// on Windows and UTF-32 elsewhere).
#include <string>

std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);

#pragma once
// The one place where UTF-8, UTF-16 and wide texts are converted (wchar_t is
// UTF-16 on Windows and UTF-32 elsewhere). Ill-formed input becomes U+FFFD.
#include <string>

std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);
std::wstring Utf16ToWide(const std::u16string& utf16);

// True when every byte belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(const std::string& bytes);

#pragma once
#include <string>

// The version-resource query for a translation's ProductVersion text: the
// language and code page as eight lower-case hex digits, language first
// (0x0409 and 0x04E4 give "\StringFileInfo\040904e4\ProductVersion").
std::wstring ProductVersionQuery(unsigned short language, unsigned short codePage);

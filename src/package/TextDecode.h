#pragma once
// Turning a description file's bytes into its text.
#include <string>

// A byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE (ill-formed
// sequences become U+FFFD). Without one the bytes are UTF-8 when they are
// well-formed UTF-8 (what editors save today), else the ANSI code page.
std::wstring DecodeText(const std::string& bytes);

// The text's lines joined with nothing between them: every CR and LF goes.
std::wstring JoinLines(const std::wstring& text);

#pragma once
// The class library's whole-number conversion (StrToInt) without its exception.
#include <cstdint>
#include <optional>
#include <string>

// Optional leading blanks, an optional sign, then decimal digits or a
// hexadecimal number introduced by "$" or "0x"; the value must fit a signed
// 32-bit integer. Anything else (a fraction, an exponent, a trailing unit or
// blank) gives std::nullopt.
std::optional<std::int32_t> ParseWholeNumber(const std::wstring& text);

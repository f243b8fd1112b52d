/*
 * Keeps the message and its UTF-8 form, which what() returns.
 */
#include "package/QarnError.h"

#include "package/Utf.h"

QarnError::QarnError(std::wstring message)
    : message_(std::move(message)), utf8_(WideToUtf8(message_)) {}

/*
 * Builds a QarnError with its UTF-8 copy made once, so what() needs no conversion.
 */
#include "base/QarnError.h"

#include "base/Utf.h"

QarnError::QarnError(std::wstring message)
    : message_(std::move(message)), utf8_(WideToUtf8(message_)) {}

std::wstring CurrentExceptionMessage() {
  try {
    // Rethrows the exception being handled so that the catch clauses below can sort it by type.
    throw;
  } catch (const QarnError& error) {
    return error.Message();
  } catch (const std::exception& error) {
    return Utf8ToWide(error.what());
  } catch (...) {
    return {};
  }
}

/*
 * Names a temporary file in a destination's folder by attempt number.
 */
#include "sysops/TemporaryName.h"

#include "base/Decimal.h"
#include "sysops/FileSystem.h"

std::wstring TemporaryNameBeside(const std::wstring& destination, unsigned attempt) {
  return ExtractFilePath(destination) + L"~qarn" + DecimalText(attempt) + L".tmp";
}

#include "sysops/TemporaryName.h"

#include "sysops/FileSystem.h"

std::wstring TemporaryNameBeside(const std::wstring& destination, unsigned attempt) {
  return ExtractFilePath(destination) + L"~qarn" + std::to_wstring(attempt) + L".tmp";
}

/*
 * Holds the last failure text and hands out copies of it.
 */
#include "sysops/win/FileOpLastError.h"

#include "sysops/Qarnfileop.h"

std::wstring FileOpLastError;

std::wstring GetFileOpLastError() { return FileOpLastError; }

#pragma once
#include <string>

// The unit's text of the last failure of a file or system operation.
extern std::wstring FileOpLastError;

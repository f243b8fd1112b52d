#pragma once
#include <string>

// Set once by the entry in uninstall mode, before any window exists; read by
// the uninstall window only.
extern std::wstring removeArgument;

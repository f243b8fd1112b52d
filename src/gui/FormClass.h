#pragma once
// The form's window class (with its icons) and window styles.
#include <windows.h>

#include <string>

#include "gui/DpiFunctions.h"

namespace gui {

constexpr DWORD kFormStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// The name of the form's window class for that icon, registered once.
std::wstring FormClassWithIcon(HINSTANCE instance, const DpiFunctions& calls, int iconId, int systemDpi);

}  // namespace gui

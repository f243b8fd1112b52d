#pragma once
#include <windows.h>

namespace gui {

// Registers the layer's window class of that name once per module.
void RegisterWindowClassOnce(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);

// The system's arrow, or its pointing hand over what can be clicked.
HCURSOR SystemCursor(bool pointingHand);

}  // namespace gui

#pragma once
#include <windows.h>

namespace gui {

// Registers the layer's window class of that name once per module.
void RegisterWindowClassOnce(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);

}  // namespace gui

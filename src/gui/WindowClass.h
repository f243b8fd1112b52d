#pragma once
#include <windows.h>

namespace gui {

struct ClassIcons {
  HICON big = nullptr;
  HICON small = nullptr;
};

// Registers the layer's window class of that name once per module. Its
// windows carry one pointer: the object behind them (see WindowObject), and
// show `icons` (none: the system's) until they are given others.
void RegisterWindowClassOnce(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, ClassIcons icons = {});

// The object a window of the layer's classes carries. Read on every message:
// a window property would cost a trip to the window server each time on some
// systems, the window's own bytes cost nothing.
void SetWindowObject(HWND window, void* object);
void* WindowObject(HWND window);

// The system's arrow, or its pointing hand over what can be clicked.
HCURSOR SystemCursor(bool pointingHand);

}  // namespace gui

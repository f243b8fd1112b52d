#pragma once
// The display-scaling calls of Windows 10 and 8.1, found at run time: the
// program also starts on Windows 7 SP1, whose user32 has none of them, so
// none is imported. Without them the system DPI from GetDeviceCaps stands in.
#include <windows.h>

namespace gui {

struct DpiFunctions {
  // Each is null where this Windows lacks it.
  UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
  UINT(WINAPI* getDpiForSystem)() = nullptr;
  BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  int(WINAPI* getSystemMetricsForDpi)(int, UINT) = nullptr;
};

// Finds a function of user32 by name; null when it has none.
using ProcedureLookup = FARPROC (*)(const char* name);
FARPROC LookUpInUser32(const char* name);

DpiFunctions LookUpDpiFunctions(ProcedureLookup lookup = LookUpInUser32);

// The DPI of the screen as a whole: what a program that is not per-monitor
// aware sees, and the only DPI Windows 7 knows.
int SystemDpi(const DpiFunctions& functions);
// The DPI of the monitor the window is on (the system DPI where Windows
// cannot tell).
int WindowDpi(const DpiFunctions& functions, HWND window);
// The outer size of a window whose client area is `client` at `dpi`.
SIZE FrameSizeForClient(const DpiFunctions& functions, SIZE client, DWORD style, DWORD exStyle, int dpi);
// A system metric (icon sizes...) at `dpi`.
int SystemMetricAt(const DpiFunctions& functions, int index, int dpi);

}  // namespace gui

/*
 * Looks up user32's per-DPI calls by name at run time and wraps each one in a function. When a
 * pointer is null, or for most calls when the call reports failure, the wrapper falls back to the
 * older system-wide call. LookUpDpiFunctions fills the DpiFunctions table, and the other functions
 * only read it.
 */
#include "gui/DpiFunctions.h"

#include "gui/DpiScaling.h"
#include "base/win/Unique.h"

namespace gui {
namespace {

// When lookup returns null for a name, the entry stays null, and its wrapper below takes the
// fallback path.
template <typename Function>
void Find(ProcedureLookup lookup, const char* name, Function& function) {
  // Through void*: a procedure address is converted to its real type.
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(lookup(name)));
}

}  // namespace

FARPROC LookUpInUser32(const char* name) {
  // GetModuleHandleW only finds a module that is already loaded and takes no reference, so nothing
  // here needs freeing.
  HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  return user32 ? ::GetProcAddress(user32, name) : nullptr;
}

DpiFunctions LookUpDpiFunctions(ProcedureLookup lookup) {
  DpiFunctions functions;
  // A null lookup leaves every pointer null, so every wrapper uses its fallback.
  if (!lookup) return functions;
  Find(lookup, "GetDpiForWindow", functions.getDpiForWindow);
  Find(lookup, "GetDpiForSystem", functions.getDpiForSystem);
  Find(lookup, "AdjustWindowRectExForDpi", functions.adjustWindowRectExForDpi);
  Find(lookup, "GetSystemMetricsForDpi", functions.getSystemMetricsForDpi);
  return functions;
}

int SystemDpi(const DpiFunctions& functions) {
  if (functions.getDpiForSystem) {
    // A result of 0 counts as failure and falls through to the screen DC.
    if (const UINT dpi = functions.getDpiForSystem()) return static_cast<int>(dpi);
  }
  const auto screen = BorrowDC(nullptr);
  const int dpi = screen.get().dc ? ::GetDeviceCaps(screen.get().dc, LOGPIXELSX) : 0;
  // With no DC, or a LOGPIXELSX of 0 or below, the result is kDesignDpi (96).
  return dpi > 0 ? dpi : kDesignDpi;
}

int WindowDpi(const DpiFunctions& functions, HWND window) {
  // A null window is never passed on. Both a null window and a 0 result fall back to the system
  // DPI.
  if (functions.getDpiForWindow && window) {
    if (const UINT dpi = functions.getDpiForWindow(window)) return static_cast<int>(dpi);
  }
  return SystemDpi(functions);
}

SIZE FrameSizeForClient(const DpiFunctions& functions, SIZE client, DWORD style, DWORD exStyle, int dpi) {
  RECT frame{0, 0, client.cx, client.cy};
  if (!functions.adjustWindowRectExForDpi ||
      !functions.adjustWindowRectExForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    // Reset because the failed call may have changed the rectangle. AdjustWindowRectEx takes no
    // DPI, so the fallback ignores dpi and uses the system's frame metrics.
    frame = RECT{0, 0, client.cx, client.cy};
    ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  }
  // Only the size is returned; the negative left and top that the frame edges give are dropped.
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

int SystemMetricAt(const DpiFunctions& functions, int index, int dpi) {
  if (functions.getSystemMetricsForDpi) {
    return functions.getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
  }
  // Without the per-DPI call, the metric is the one at the system DPI, whatever dpi says.
  return ::GetSystemMetrics(index);
}

}  // namespace gui

// The system cursors by their OEM numbers.
#define OEMRESOURCE
#include "gui/WindowClass.h"

namespace gui {

// Returns at once when the module already has a class of this name, so a second call neither
// registers nor changes its icons. The struct is then cleared, since the lookup wrote into it.
void RegisterWindowClassOnce(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, ClassIcons icons) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (::GetClassInfoExW(instance, name, &windowClass)) return;
  windowClass = WNDCLASSEXW{};
  windowClass.cbSize = sizeof(windowClass);
  // CS_DBLCLKS lets the windows receive double-click messages.
  windowClass.style = CS_DBLCLKS;
  // One LONG_PTR of window bytes at offset 0 holds the pointer that SetWindowObject writes and
  // WindowObject reads.
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = SystemCursor(false);
  windowClass.hIcon = icons.big;
  windowClass.hIconSm = icons.small;
  windowClass.lpszClassName = name;
  ::RegisterClassExW(&windowClass);
}

void SetWindowObject(HWND window, void* object) {
  ::SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(object));
}

void* WindowObject(HWND window) { return reinterpret_cast<void*>(::GetWindowLongPtrW(window, 0)); }

HCURSOR SystemCursor(bool pointingHand) {
  // OEMRESOURCE, defined above the includes, makes the OCR_ numbers available; a null instance
  // loads the system's shared cursor.
  return ::LoadCursorW(nullptr, MAKEINTRESOURCEW(pointingHand ? OCR_HAND : OCR_NORMAL));
}

}  // namespace gui

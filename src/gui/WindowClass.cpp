// The system cursors by their OEM numbers.
#define OEMRESOURCE
#include "gui/WindowClass.h"

namespace gui {

void RegisterWindowClassOnce(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (::GetClassInfoExW(instance, name, &windowClass)) return;
  windowClass = WNDCLASSEXW{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = SystemCursor(false);
  windowClass.lpszClassName = name;
  ::RegisterClassExW(&windowClass);
}

HCURSOR SystemCursor(bool pointingHand) {
  return ::LoadCursorW(nullptr, MAKEINTRESOURCEW(pointingHand ? OCR_HAND : OCR_NORMAL));
}

}  // namespace gui

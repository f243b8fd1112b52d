// The procedure of the form's window.
#include "gui/Form.h"

#include <algorithm>

#include "gui/Application.h"
#include "gui/CallbackBarrier.h"
#include "gui/Painting.h"
#include "gui/WindowClass.h"

namespace gui {

Form* Form::FromHandle(HWND window) {
  // Asked for every message the program takes: the window's procedure and
  // bytes are read in the program itself, where a window property would be
  // a trip to the window server on some systems.
  if (!window || reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)) != &WindowProc) {
    return nullptr;
  }
  return static_cast<Form*>(WindowObject(window));
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Form*>(create->lpCreateParams);
    self->window_.reset(window);
    SetWindowObject(window, self);
  }
  auto* self = static_cast<Form*>(WindowObject(window));
  if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowObject(window, nullptr);
    // Gone, however it went: nothing is left to destroy.
    self->window_.release();
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  return GuardCallback(self->application_, 0, [&] { return self->Dispatch(message, wParam, lParam); });
}

LRESULT Form::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        if (focus && ::IsChild(Handle(), focus)) lastFocus_ = focus;
      } else {
        if (onActivate) onActivate();
        if (lastFocus_ && ::IsWindow(lastFocus_) && ::IsWindowVisible(lastFocus_) &&
            ::IsWindowEnabled(lastFocus_)) {
          ::SetFocus(lastFocus_);
        } else {
          FocusFirstControl();
        }
      }
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_GETMINMAXINFO: {
      // At 200 % on a small screen the window is larger than the screen;
      // some systems would otherwise cut it to the screen's size.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, frameSize_.cx);
      limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, frameSize_.cy);
      return 0;
    }
    case WM_DPICHANGED:
      // Moved to a monitor of another scale (or its scale was changed).
      ApplyDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SETCURSOR:
      if (application_.ApplyScreenCursor()) return TRUE;
      break;
    case WM_GETOBJECT:
      if (const LRESULT object = AnswerGetObject(Handle(), wParam, lParam)) return object;
      break;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // High contrast on or off, or other system colours: drawn anew.
      ApplySystemColours(message == WM_SYSCOLORCHANGE);
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintWindow(Handle(), [this](HDC dc) {
        RECT client;
        ::GetClientRect(Handle(), &client);
        FillSolid(dc, client, Colour());
      });
      return 0;
    case WM_PRINTCLIENT: {
      RECT client;
      ::GetClientRect(Handle(), &client);
      FillSolid(reinterpret_cast<HDC>(wParam), client, Colour());
      return 0;
    }
    default:
      if (Control::ReflectToChild(message, wParam, lParam, result)) return result;
      break;
  }
  return ::DefWindowProcW(Handle(), message, wParam, lParam);
}

}  // namespace gui

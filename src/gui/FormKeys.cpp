// The dialog keys and the focus of the form.
#include "gui/Form.h"

#include "gui/DropDownList.h"
#include "gui/PictureButton.h"

namespace gui {

void Form::SetFocusCuesHidden(bool hidden) {
  // Kept here rather than in the window's UI state: not every system hands
  // that state on to owner-drawn buttons.
  if (focusCuesShown_ == !hidden) return;
  focusCuesShown_ = !hidden;
  // The standard controls (the drive list, the edit box) follow the
  // window's UI state; ours follow the flag above.
  ::SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(!FocusCuesShown() ? UIS_SET : UIS_CLEAR, UISF_HIDEFOCUS), 0);
  for (const auto& control : controls_) control->Invalidate();
}

void Form::FocusFirstControl() {
  if (::GetActiveWindow() != Handle()) return;  // focusing would steal activation
  HWND first = ::GetNextDlgTabItem(Handle(), nullptr, FALSE);
  ::SetFocus(first && ::IsWindowVisible(first) ? first : Handle());
}

bool Form::HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  // Whoever presses a key finds their way by the focus rectangle from now on.
  SetFocusCuesHidden(false);
  if (message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_ESCAPE: return PressCancel();
    case VK_RETURN: return PressFocusedButton(message);
    case VK_TAB: return MoveFocus(message);
    default: return false;
  }
}

bool Form::PressCancel() {
  HWND focus = ::GetFocus();
  if (dynamic_cast<DropDownList*>(Control::FromHandle(focus)) &&
      ::SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0)) {
    return false;  // Esc closes the open list first
  }
  for (const auto& control : controls_) {
    auto* button = dynamic_cast<PictureButton*>(control.get());
    if (button && button->IsCancel() && button->CanFocus()) {
      button->Click();
      return true;
    }
  }
  return false;
}

bool Form::PressFocusedButton(const MSG& message) {
  auto* button = dynamic_cast<PictureButton*>(Control::FromHandle(::GetFocus()));
  if (!button || !button->CanFocus()) return false;
  // A held key repeats: one press is one click, or a held Enter would walk
  // on through every page that puts the focus on its own button.
  const bool repeated = (message.lParam & (1 << 30)) != 0;
  if (!repeated) button->Click();
  return true;
}

bool Form::MoveFocus(const MSG& message) {
  const LRESULT wants = ::SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                       reinterpret_cast<LPARAM>(&message));
  if (wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
  HWND next = ::GetNextDlgTabItem(Handle(), ::GetFocus(), ::GetKeyState(VK_SHIFT) < 0);
  if (next) ::SetFocus(next);
  return true;
}

}  // namespace gui

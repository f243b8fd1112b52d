#include "gui/DrawnButton.h"

#include "gui/Form.h"
#include "gui/Painting.h"

namespace gui {

void DrawnButton::Click() {
  BeforeClick();
  if (onClick) onClick();
}

void DrawnButton::DetachHandlers() {
  Control::DetachHandlers();
  onClick = nullptr;
}

bool DrawnButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_LBUTTONDBLCLK:
      // A quick second click is a second press, not BN_DOUBLECLICKED.
      result = DefaultProc(WM_LBUTTONDOWN, wParam, lParam);
      return true;
    default:
      return false;
  }
}

void DrawnButton::OnCommand(WORD notification) {
  if (notification == BN_CLICKED) Click();
}

void DrawnButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // The focus moved, but no focus rectangle shows yet: nothing to draw anew.
  if (item.itemAction == ODA_FOCUS && !Owner().FocusCuesShown()) return;
  const SIZE size{item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top};
  PaintBuffered(item.hDC, size, [&](HDC dc) {
    PaintParentBackground(Handle(), dc);
    Paint(dc, item);
  });
}

bool DrawnButton::ShowsFocus(const DRAWITEMSTRUCT& item) const {
  // The form's own flag decides, not ODS_NOFOCUSRECT: some systems keep
  // that set on owner-drawn buttons after the keyboard has been used.
  return (item.itemState & ODS_FOCUS) && Owner().FocusCuesShown();
}

}  // namespace gui

#pragma once
// The common part of picture buttons and check boxes: a real BUTTON window
// (so BM_CLICK, Space and the dialog keys behave as usual) that the layer
// draws itself over a transparent background.
#include <functional>

#include "gui/Control.h"

namespace gui {

class DrawnButton : public Control {
 public:
  using Control::Control;

  std::function<void()> onClick;
  // What a click does, without the mouse (Esc on a cancel button).
  void Click();
  void DetachHandlers() override;

 protected:
  const wchar_t* StandardClass() const override { return L"BUTTON"; }
  DWORD Style() const override { return BS_OWNERDRAW | WS_TABSTOP; }
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnCommand(WORD notification) override;
  void OnDrawItem(const DRAWITEMSTRUCT& item) override;
  void OnHotChanged() override { Invalidate(); }

  virtual void BeforeClick() {}
  virtual void Paint(HDC dc, const DRAWITEMSTRUCT& item) const = 0;
  bool ShowsFocus(const DRAWITEMSTRUCT& item) const;
};

}  // namespace gui

#pragma once
// A transparent check box whose caption may wrap over several lines. It
// answers BM_GETCHECK, BM_SETCHECK and BM_CLICK like a standard one.
#include "gui/DrawnButton.h"

namespace gui {

class CheckBox : public DrawnButton {
 public:
  using DrawnButton::DrawnButton;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void AfterCreate() override { checked_ = (Design().flags & kChecked) != 0; }
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void BeforeClick() override { SetChecked(!checked_); }
  void Paint(HDC dc, const DRAWITEMSTRUCT& item) const override;

 private:
  bool checked_ = false;
};

}  // namespace gui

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
  AccessibleFacts Facts() const override;

 protected:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void BeforeClick() override { SetChecked(!checked_); }
  void Paint(HDC dc, const DRAWITEMSTRUCT& item) const override;

 private:
  // From the design, then the user's: a box ticked or unticked while its
  // page waits for its windows keeps that state when they come.
  bool checked_ = (Design().flags & kChecked) != 0;
};

}  // namespace gui

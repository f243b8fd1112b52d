#pragma once
// Transparent text in its designed font and colour; it may wrap within its
// width and may fit its size to its text.
#include "gui/Control.h"

namespace gui {

class Label : public Control {
 public:
  using Control::Control;
  void SetCaption(const std::wstring& caption) override;
  AccessibleFacts Facts() const override;

 protected:
  void AfterCreate() override { FitToText(); }
  void OnDpiChanged() override { FitToText(); }
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  UINT TextFormat() const;
  void FitToText();
  void Paint(HDC dc) const;
};

}  // namespace gui

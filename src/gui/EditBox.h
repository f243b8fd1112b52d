#pragma once
// A one-line edit box; its text is its caption. Disabled, it stays readable.
#include "gui/Control.h"
#include "base/win/Unique.h"

namespace gui {

class EditBox : public Control {
 public:
  using Control::Control;
  AccessibleFacts Facts() const override;

 protected:
  const wchar_t* StandardClass() const override { return L"EDIT"; }
  DWORD Style() const override { return ES_AUTOHSCROLL | WS_TABSTOP; }
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }
  bool OnControlColour(HDC dc, LRESULT& brush) override;

 private:
  UniqueBrush background_;
};

}  // namespace gui

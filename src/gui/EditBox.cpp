#include "gui/EditBox.h"

#include "gui/Form.h"

namespace gui {
namespace {

constexpr COLORREF kReadOnlyBackground = RGB(246, 246, 246);

}  // namespace

AccessibleFacts EditBox::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_TEXT;
  facts.value = Caption();
  if (!Enabled()) facts.state = STATE_SYSTEM_READONLY;
  return facts;
}

bool EditBox::OnControlColour(HDC dc, LRESULT& brush) {
  // High contrast: the system's own colours for a disabled edit.
  if (Enabled() || Owner().Colours().HighContrast()) return false;
  // The system greys disabled text out; this one shows a path worth reading.
  if (!background_) background_.reset(::CreateSolidBrush(kReadOnlyBackground));
  ::SetTextColor(dc, RGB(48, 48, 48));
  ::SetBkColor(dc, kReadOnlyBackground);
  brush = reinterpret_cast<LRESULT>(background_.get());
  return true;
}

}  // namespace gui

#include "gui/EditBox.h"

namespace gui {
namespace {

constexpr COLORREF kReadOnlyBackground = RGB(246, 246, 246);

}  // namespace

bool EditBox::OnControlColour(HDC dc, LRESULT& brush) {
  if (Enabled()) return false;
  // The system greys disabled text out; this one shows a path worth reading.
  if (!background_) background_.reset(::CreateSolidBrush(kReadOnlyBackground));
  ::SetTextColor(dc, RGB(48, 48, 48));
  ::SetBkColor(dc, kReadOnlyBackground);
  brush = reinterpret_cast<LRESULT>(background_.get());
  return true;
}

}  // namespace gui

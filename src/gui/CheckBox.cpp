/*
 * A self-drawn check box keeps its tick in checked_, which clicks toggle through BeforeClick and
 * BM_SETCHECK sets, and each change repaints it. Paint measures the wrapped caption and centres it
 * vertically. It draws a rounded box beside the caption's first line, adds a tick when checked,
 * then draws the caption and, when shown, the focus rectangle. Every colour passes through the
 * owner form's palette before use.
 */
#include "gui/CheckBox.h"

#include <algorithm>

#include "gui/Form.h"
#include "base/win/Unique.h"

namespace gui {
namespace {

constexpr COLORREF kAccent = RGB(33, 123, 204);

}  // namespace

// Repaints even when the value is unchanged.
void CheckBox::SetChecked(bool checked) {
  checked_ = checked;
  Invalidate();
}

AccessibleFacts CheckBox::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_CHECKBUTTON;
  facts.name = Caption();
  if (checked_) facts.state = STATE_SYSTEM_CHECKED;
  // The default action names what a click would do next, not the current state.
  facts.defaultAction = checked_ ? L"Uncheck" : L"Check";
  return facts;
}

bool CheckBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case BM_GETCHECK:
      result = checked_ ? BST_CHECKED : BST_UNCHECKED;
      return true;
    case BM_SETCHECK:
      // Only BST_CHECKED ticks the box; BST_INDETERMINATE clears it, since the box has no third
      // state.
      SetChecked(wParam == BST_CHECKED);
      result = 0;
      return true;
    default:
      return DrawnButton::HandleMessage(message, wParam, lParam, result);
  }
}

void CheckBox::Paint(HDC dc, const DRAWITEMSTRUCT& item) const {
  const RECT& area = item.rcItem;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  const auto font = SelectInto(dc, Font());
  TEXTMETRICW metrics;
  ::GetTextMetricsW(dc, &metrics);
  // The box is 14 design pixels scaled to the DPI, or three quarters of the font height when that
  // is larger; a 20-pixel font gives the larger of Scale(14) and 15.
  const int box = std::max<int>(Owner().Scale(14), metrics.tmHeight * 3 / 4);
  const int gap = box / 2;

  // The caption block, centred vertically; the box beside its first line.
  const std::wstring caption = Caption();
  const UINT format = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
  // Only the left and right edges matter here: DT_CALCRECT with DT_WORDBREAK keeps the width and
  // sets the bottom to the height of the wrapped text.
  RECT text{area.left + box + gap, 0, area.right, 0};
  ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format | DT_CALCRECT);
  const int textHeight = std::max<int>(text.bottom - text.top, metrics.tmHeight);
  // A caption taller than the area starts at the area's top rather than above it.
  const int top = area.top + std::max(0, (int(area.bottom - area.top) - textHeight) / 2);
  text = RECT{area.left + box + gap, top, area.right, top + textHeight};
  // The box is centred on the first line, not on the whole block: a 16-pixel line with a 14-pixel
  // box puts it 1 pixel below the top.
  const int boxTop = top + (metrics.tmHeight - box) / 2;
  const RECT square{area.left + 1, boxTop, area.left + 1 + box, boxTop + box};

  const Palette& colours = Owner().Colours();
  UniqueBrush fill(::CreateSolidBrush(colours.Background(disabled ? RGB(235, 235, 235) : RGB(255, 255, 255))));
  UniquePen border(::CreatePen(PS_SOLID, Owner().Scale(2),
                               colours.Text(Hot() && !disabled ? kAccent : RGB(96, 96, 96))));
  {
    const auto selectedBrush = SelectInto(dc, fill.get());
    const auto selectedPen = SelectInto(dc, border.get());
    const int corner = Owner().Scale(5);
    ::RoundRect(dc, square.left, square.top, square.right, square.bottom, corner, corner);
  }
  if (checked_) {
    UniquePen tick(::CreatePen(PS_SOLID, std::max<int>(2, box / 7),
                               disabled ? colours.DisabledText(RGB(128, 128, 128)) : colours.Text(kAccent)));
    const auto selectedPen = SelectInto(dc, tick.get());
    // The tick's points are fractions of the box: for a box of 20 they lie at (4,10), (8,15) and
    // (16,5) from the square's top-left corner.
    const POINT mark[3] = {{square.left + box / 5, square.top + box / 2},
                           {square.left + box * 2 / 5, square.top + box * 3 / 4},
                           {square.left + box * 4 / 5, square.top + box / 4}};
    ::Polyline(dc, mark, 3);
  }

  ::SetBkMode(dc, TRANSPARENT);
  // kDefaultColour means the design set no colour, so dark grey is used.
  const COLORREF colour = Design().textColour == kDefaultColour ? RGB(33, 33, 33) : Design().textColour;
  ::SetTextColor(dc, disabled ? colours.DisabledText(RGB(128, 128, 128)) : colours.Text(colour));
  ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
  if (ShowsFocus(item)) {
    RECT focus = text;
    ::InflateRect(&focus, 2, 1);
    ::DrawFocusRect(dc, &focus);
  }
}

}  // namespace gui

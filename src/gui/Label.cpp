/*
 * Draws a label's caption over its parent's background and, when the design asks for it, resizes
 * the window to fit the caption. SetCaption, creation and a DPI change each lead to FitToText.
 * FitToText measures with the same TextFormat that Paint draws with, so the measured text breaks
 * just as the painted text does.
 */
#include "gui/Label.h"

#include "gui/Form.h"
#include "gui/Painting.h"
#include "base/win/Unique.h"

namespace gui {

UINT Label::TextFormat() const {
  return DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS | ((Design().flags & kWordWrap) ? DT_WORDBREAK : 0);
}

void Label::SetCaption(const std::wstring& caption) {
  Control::SetCaption(caption);
  FitToText();
}

void Label::FitToText() {
  if (!(Design().flags & kAutoSize) || !Handle()) return;
  const std::wstring text = Caption();
  const UniqueWindowDC borrowed = BorrowDC(Handle());
  HDC dc = borrowed.get().dc;
  RECT client{};
  ::GetClientRect(Handle(), &client);
  // With word wrap, DT_CALCRECT keeps the client's width and finds the height. Without it, the
  // zero width lets the text set the width on a single line.
  RECT measured{0, 0, (Design().flags & kWordWrap) ? client.right : 0, 0};
  {
    const auto font = SelectInto(dc, Font());
    // An empty caption still takes one line's height from the font's metrics.
    if (text.empty()) {
      TEXTMETRICW metrics;
      ::GetTextMetricsW(dc, &metrics);
      measured.bottom = metrics.tmHeight;
    } else {
      ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, TextFormat() | DT_CALCRECT);
    }
  }
  ::SetWindowPos(Handle(), nullptr, 0, 0, measured.right - measured.left, measured.bottom - measured.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

AccessibleFacts Label::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_STATICTEXT;
  facts.name = Caption();
  facts.state = STATE_SYSTEM_READONLY;
  facts.read = !facts.name.empty();  // an empty text says nothing
  return facts;
}

void Label::Paint(HDC dc) const {
  // The text is drawn in TRANSPARENT mode, so the parent's painting must be laid down first to
  // show through.
  PaintParentBackground(Handle(), dc);
  RECT client;
  ::GetClientRect(Handle(), &client);
  const std::wstring text = Caption();
  const auto font = SelectInto(dc, Font());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, Owner().Colours().Text(Design().textColour == kDefaultColour ? RGB(0, 0, 0) : Design().textColour));
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, TextFormat());
}

bool Label::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  switch (message) {
    // Paint covers the whole client, so erasing first would only flicker.
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_PAINT:
      PaintWindow(Handle(), [this](HDC dc) { Paint(dc); });
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace gui

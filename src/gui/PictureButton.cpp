/*
 * Paints an owner-drawn push button from a horizontal strip of equal-width cells. PickImageIndex
 * picks one cell from the disabled, pressed, hot and focus flags. When the strip is missing or
 * does not divide evenly into the design's count, a filled rounded face with the caption is drawn
 * instead. Either way a high-contrast focus frame and, when ShowsFocus allows, a focus rectangle
 * go on top. The strip is fetched at the owner's DPI with the cell count, so the cache scales each
 * cell on its own.
 */
#include "gui/PictureButton.h"

#include <algorithm>

#include "gui/Form.h"
#include "base/win/Unique.h"

namespace gui {

const Picture* PictureButton::Loaded() const {
  const int count = Design().images.count;
  const Picture* strip = images_.Get(Owner().Pictures(), Design().images.resourceId, Owner().Dpi(), count);
  // A strip that does not hold whole pictures of the list's count is unusable.
  if (strip && (count <= 0 || strip->Width() % count != 0)) return nullptr;
  return strip;
}

AccessibleFacts PictureButton::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_PUSHBUTTON;
  facts.name = Caption();
  facts.defaultAction = L"Press";
  return facts;
}

void PictureButton::Paint(HDC dc, const DRAWITEMSTRUCT& item) const {
  const ButtonVisualState state{(item.itemState & ODS_DISABLED) != 0,
                                (item.itemState & ODS_SELECTED) != 0, Hot(),
                                (item.itemState & ODS_FOCUS) != 0};
  const RECT& area = item.rcItem;
  const Picture* images = Loaded();
  if (!images) {
    PaintPlain(dc, area, state);
  } else {
    const int count = Design().images.count;
    const int cellWidth = images->Width() / count;
    const int cellHeight = images->Height();
    const int index = PickImageIndex(Design().images, state);
    // Centred, shrunk only when the button is smaller than its picture.
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    // For example, a 100x50 cell in an 80x60 area gives a scale of min(1, 0.8, 1.2) = 0.8. It is
    // drawn at 80x40 with a top offset of 10. Sizes are truncated toward zero.
    const double scale = std::min({1.0, double(areaWidth) / cellWidth, double(areaHeight) / cellHeight});
    const int width = static_cast<int>(cellWidth * scale);
    const int height = static_cast<int>(cellHeight * scale);
    const int left = area.left + (areaWidth - width) / 2;
    const int top = area.top + (areaHeight - height) / 2;
    // The source rectangle picks the cell: index 2 with 100-pixel cells covers x 200 to 300.
    DrawPicture(dc, *images, RECT{index * cellWidth, 0, (index + 1) * cellWidth, cellHeight},
                RECT{left, top, left + width, top + height});
  }
  const COLORREF frame = Owner().Colours().FocusFrame();
  if (frame != CLR_INVALID && (item.itemState & ODS_FOCUS)) {
    // High contrast: the focused button is framed in the highlight colour.
    UniqueBrush brush(::CreateSolidBrush(frame));
    RECT edge = area;
    // The frame is at least two pixels even at small scales. Each pass frames the rectangle and
    // then shrinks it by one, so the rings nest inward.
    const int thickness = std::max(2, Owner().Scale(3));
    for (int i = 0; i < thickness; ++i) {
      ::FrameRect(dc, &edge, brush.get());
      ::InflateRect(&edge, -1, -1);
    }
  }
  if (ShowsFocus(item)) {
    RECT focus = area;
    ::InflateRect(&focus, -2, -2);
    ::DrawFocusRect(dc, &focus);
  }
}

void PictureButton::PaintPlain(HDC dc, const RECT& area, const ButtonVisualState& state) const {
  // Disabled is tested first, so a disabled button never shows as pressed or hot.
  const COLORREF fill = state.disabled  ? RGB(176, 184, 192)
                        : state.pressed ? RGB(18, 92, 160)
                        : state.hot     ? RGB(66, 156, 232)
                                        : RGB(33, 123, 204);
  RECT face = area;
  ::InflateRect(&face, -3, -3);
  UniqueBrush brush(::CreateSolidBrush(fill));
  UniquePen pen(::CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  {
    const auto selectedBrush = SelectInto(dc, brush.get());
    const auto selectedPen = SelectInto(dc, pen.get());
    ::RoundRect(dc, face.left, face.top, face.right, face.bottom, 16, 16);
  }
  const std::wstring name = Caption();
  const auto font = SelectInto(dc, Owner().Font(FontSpec{L"微軟正黑體", 24, true}));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(255, 255, 255));
  ::DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &face,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace gui

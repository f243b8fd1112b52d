/*
 * Draws part of a picture through a memory DC holding its bitmap. When the picture is opaque and
 * shown at its own size, it is copied straight; otherwise it is alpha-blended and scaled to the
 * target.
 */
#include "gui/PictureDrawing.h"

#include "base/win/SystemLibraries.h"
#include "base/win/Unique.h"

namespace gui {

void DrawPicture(HDC dc, const Picture& picture, const RECT& source, const RECT& target) {
  UniqueMemoryDC memory(::CreateCompatibleDC(dc));
  if (!memory) return;
  const auto selected = SelectInto(memory.get(), picture.Handle());
  // AlphaBlend is looked up once for all calls. Without it nothing is drawn at all, not even the
  // copy.
  static const auto alphaBlend =
      FindSystemFunction<decltype(&::AlphaBlend)>(L"msimg32.dll", "AlphaBlend");
  if (!alphaBlend) return;
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (picture.Opaque() && width == source.right - source.left && height == source.bottom - source.top) {
    // Nothing to blend: a copy is several times faster than AlphaBlend, and
    // a page background at 200 % is millions of pixels.
    ::BitBlt(dc, target.left, target.top, width, height, memory.get(), source.left, source.top, SRCCOPY);
    return;
  }
  // A constant alpha of 255 with AC_SRC_ALPHA uses each pixel's own premultiplied alpha.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  alphaBlend(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
               memory.get(), source.left, source.top, source.right - source.left,
               source.bottom - source.top, blend);
}

}  // namespace gui

/*
 * Shared painting paths. PaintWindow wraps PaintWindowDirect's begin and end of the paint around
 * PaintBuffered, so a drawing lands in an off-screen bitmap and reaches the screen in one copy.
 * PaintParentBackground has a parent print its client area into a child's DC, shifted to the
 * child's origin.
 */
#include "gui/Painting.h"

#include "base/win/Unique.h"

namespace gui {

void PaintBuffered(HDC target, SIZE size, const std::function<void(HDC)>& paint) {
  if (size.cx <= 0 || size.cy <= 0) return;
  UniqueMemoryDC memory(::CreateCompatibleDC(target));
  UniqueBitmap bitmap(::CreateCompatibleBitmap(target, size.cx, size.cy));
  if (!memory || !bitmap) {
    paint(target);  // out of GDI resources: draw directly rather than not at all
    return;
  }
  {
    // The inner block puts the DC's previous bitmap back before the bitmap and DC are destroyed; a
    // bitmap still selected into a DC should not be deleted.
    const auto selected = SelectInto(memory.get(), bitmap.get());
    paint(memory.get());
    ::BitBlt(target, 0, 0, size.cx, size.cy, memory.get(), 0, 0, SRCCOPY);
  }
}

void PaintWindow(HWND window, const std::function<void(HDC)>& paint) {
  PaintWindowDirect(window, [&](HDC dc) {
    RECT client;
    ::GetClientRect(window, &client);
    PaintBuffered(dc, SIZE{client.right, client.bottom}, paint);
  });
}

void PaintWindowDirect(HWND window, const std::function<void(HDC)>& paint) {
  const UniquePaint scope = BeginPaintScope(window);
  // A page or panel wholly covered by what it holds shows nothing of its own.
  RECT visible;
  if (::GetClipBox(scope.get().paint.hdc, &visible) == NULLREGION) return;
  paint(scope.get().paint.hdc);
}

void PaintParentBackground(HWND child, HDC dc) {
  HWND parent = ::GetParent(child);
  if (!parent) return;
  POINT origin{0, 0};
  ::MapWindowPoints(child, parent, &origin, 1);
  // For a child at (20,30) in its parent, the offset of (-20,-30) puts the parent's point (20,30)
  // at the child's (0,0). The saved state restores the origin afterwards.
  const auto saved = SaveState(dc);
  ::OffsetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
  ::SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
  // ETO_OPAQUE with no text fills the area in the background colour.
  const COLORREF previous = ::SetBkColor(dc, colour);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
  ::SetBkColor(dc, previous);
}

}  // namespace gui

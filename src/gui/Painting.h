#pragma once
// Flicker-free painting helpers shared by every drawn control.
#include <windows.h>

#include <functional>

namespace gui {

// Paints through an off-screen bitmap of `size`, then copies it to `target`.
void PaintBuffered(HDC target, SIZE size, const std::function<void(HDC)>& paint);

// WM_PAINT of a window: begins and ends the paint, buffers the drawing.
void PaintWindow(HWND window, const std::function<void(HDC)>& paint);
// The same without the buffer, for a drawing that covers every pixel once
// (a page background): the copy through a buffer would only double it.
void PaintWindowDirect(HWND window, const std::function<void(HDC)>& paint);

// Draws what lies behind `child` (its parent's own painting, pictures
// included) into `dc`, so that a transparent control can paint on top.
void PaintParentBackground(HWND child, HDC dc);

// A solid fill in one colour.
void FillSolid(HDC dc, const RECT& area, COLORREF colour);

}  // namespace gui

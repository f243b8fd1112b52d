#pragma once
// Display scaling arithmetic. Design tables are drawn at 96 dots per inch;
// on a screen at another DPI every rectangle, font and window size is
// multiplied by DPI / 96 here, and nowhere else.
#include <windows.h>

#include "gui/ControlRow.h"
#include "gui/Fonts.h"

namespace gui {

constexpr int kDesignDpi = 96;

// Design pixels at `dpi`, rounded to the nearest device pixel (halves away
// from zero, as MulDiv does).
int ScaleToDpi(int designPixels, int dpi);
// Device pixels at `dpi` back in design pixels, rounded the same way.
int ScaleFromDpi(int devicePixels, int dpi);

// The edges are scaled, not the sizes: controls that touch in the design
// still touch at every scale, and none drifts by a rounded width.
Bounds ScaleBounds(const Bounds& design, int dpi);
RECT ToRect(const Bounds& bounds);

FontSpec ScaleFont(const FontSpec& design, int dpi);

// Which drawing of the pictures to start from: 1 (the design size) at 96
// dpi and below, 2 (the double-size drawing) above, so that a picture is
// only ever reduced up to 200 %.
int PictureDrawingFor(int dpi);

// A picture of `cells` equal cells side by side, drawn at `drawing` times
// its design size (drawingWidth x drawingHeight), as it is shown at `dpi`:
// each cell scaled on its own, so that the strip's cells stay equal.
SIZE ScaledPictureSize(int drawingWidth, int drawingHeight, int drawing, int cells, int dpi);

}  // namespace gui

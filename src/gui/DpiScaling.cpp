/*
 * Converts design pixels at 96 DPI to device pixels and back, multiplying in long long so the
 * product cannot overflow int. Rounding puts halves away from zero. Bounds are scaled edge by edge
 * and picture strips cell by cell, both through ScaleToDpi.
 */
#include "gui/DpiScaling.h"

#include <algorithm>

namespace gui {
namespace {

// Rounds the magnitude, then restores the sign; denominator must be positive. Example: 5 px at 144
// DPI gives 720 / 96 = 7.5, and (720 + 48) / 96 = 8; -5 gives -8.
int DivideRounded(long long numerator, long long denominator) {
  const long long half = denominator / 2;
  return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator
                                         : -((-numerator + half) / denominator));
}

}  // namespace

int ScaleToDpi(int designPixels, int dpi) {
  // dpi is not checked here: a dpi of 0 gives 0.
  return DivideRounded(static_cast<long long>(designPixels) * dpi, kDesignDpi);
}

int ScaleFromDpi(int devicePixels, int dpi) {
  // A dpi of 0 or below returns the pixels unchanged instead of dividing by it.
  if (dpi <= 0) return devicePixels;
  return DivideRounded(static_cast<long long>(devicePixels) * kDesignDpi, dpi);
}

Bounds ScaleBounds(const Bounds& design, int dpi) {
  const int left = ScaleToDpi(design.left, dpi);
  const int top = ScaleToDpi(design.top, dpi);
  // Example at 144 DPI: left 1, width 1 gives left 2 and right ScaleToDpi(2) = 3, so width 1.
  // Scaling the width alone would give 2 and overlap the next control.
  return Bounds{left, top, ScaleToDpi(design.left + design.width, dpi) - left,
                ScaleToDpi(design.top + design.height, dpi) - top};
}

RECT ToRect(const Bounds& bounds) {
  return RECT{bounds.left, bounds.top, bounds.left + bounds.width, bounds.top + bounds.height};
}

FontSpec ScaleFont(const FontSpec& design, int dpi) {
  FontSpec scaled = design;
  scaled.pixels = ScaleToDpi(design.pixels, dpi);
  return scaled;
}

int PictureDrawingFor(int dpi) { return dpi > kDesignDpi ? 2 : 1; }

SIZE ScaledPictureSize(int drawingWidth, int drawingHeight, int drawing, int cells, int dpi) {
  // Counts below 1 are raised to 1, so the divisions below never divide by zero.
  drawing = std::max(drawing, 1);
  cells = std::max(cells, 1);
  // Example: a strip 100 wide drawn at 2x with 3 cells gives a design cell of 100 / 6 → 17. At 144
  // DPI each cell becomes 26, so the width is 3 × 26 = 78.
  const int designCell = DivideRounded(drawingWidth, static_cast<long long>(drawing) * cells);
  const int designHeight = DivideRounded(drawingHeight, drawing);
  return SIZE{cells * ScaleToDpi(designCell, dpi), ScaleToDpi(designHeight, dpi)};
}

}  // namespace gui

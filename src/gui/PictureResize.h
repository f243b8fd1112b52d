#pragma once
// Reduces a picture with an area filter: each new pixel is the average of
// the source pixels it covers, weighted by how much of each it covers. That
// keeps thin lines and text edges smooth at any fraction, where stretching
// in GDI would drop or double whole rows of pixels.
#include <cstdint>

namespace gui {

// Pixels are 32-bit, premultiplied (averaging premultiplied colours keeps
// transparent edges free of dark fringes), rows top-down without padding.
// Meant for reducing; an enlargement gives blocky but correct pixels.
void ResizePixels(const std::uint32_t* source, int sourceWidth, int sourceHeight,
                  std::uint32_t* target, int targetWidth, int targetHeight);

}  // namespace gui

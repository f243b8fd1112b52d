#pragma once
// A decoded picture: a premultiplied 32-bit bitmap for AlphaBlend, with its
// pixels at hand for resizing.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "base/win/Unique.h"

namespace gui {

class Picture {
 public:
  Picture(UniqueBitmap bitmap, std::uint32_t* pixels, int width, int height, bool opaque)
      : bitmap_(std::move(bitmap)), pixels_(pixels), width_(width), height_(height), opaque_(opaque) {}
  HBITMAP Handle() const { return bitmap_.get(); }
  const std::uint32_t* Pixels() const { return pixels_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // No transparent pixel at all (a page background): it can be copied
  // rather than blended.
  bool Opaque() const { return opaque_; }

 private:
  UniqueBitmap bitmap_;  // top-down 32-bit DIB, premultiplied alpha
  std::uint32_t* pixels_;  // the DIB's own pixels
  int width_;
  int height_;
  bool opaque_;
};

// The double-size drawing of picture resource N is resource N + this.
constexpr int kDoubleSizePictureOffset = 1000;

// A top-down 32-bit DIB section, the kind every Picture holds, and its pixels.
UniqueBitmap CreatePixelBitmap(int width, int height, void*& pixels);
// The picture reduced to width x height with an area filter.
std::optional<Picture> ResizedPicture(const Picture& picture, int width, int height);

}  // namespace gui

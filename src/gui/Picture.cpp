/*
 * Makes the 32-bit DIB sections that hold picture pixels, and reduced copies of a picture.
 * ResizedPicture fills a new section of the wanted size through ResizePixels and keeps the
 * source's opacity flag, because an area average of fully opaque pixels stays opaque.
 */
#include "gui/Picture.h"

#include "gui/PictureResize.h"

namespace gui {

UniqueBitmap CreatePixelBitmap(int width, int height, void*& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Cleared first, so a caller can test the pointer along with the handle.
  pixels = nullptr;
  return UniqueBitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
}

std::optional<Picture> ResizedPicture(const Picture& picture, int width, int height) {
  if (!picture.Pixels() || width <= 0 || height <= 0) return std::nullopt;
  void* pixels = nullptr;
  UniqueBitmap bitmap = CreatePixelBitmap(width, height, pixels);
  if (!bitmap || !pixels) return std::nullopt;
  ::GdiFlush();
  ResizePixels(picture.Pixels(), picture.Width(), picture.Height(), static_cast<std::uint32_t*>(pixels),
               width, height);
  return Picture(std::move(bitmap), static_cast<std::uint32_t*>(pixels), width, height, picture.Opaque());
}

}  // namespace gui

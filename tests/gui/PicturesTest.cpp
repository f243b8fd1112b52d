#include "gui/PictureCache.h"
#include "gui/PictureDrawing.h"
#include "gui/PngDecoding.h"
#include "gui/WindowLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/win/Unique.h"

namespace {

// A 2 x 1 PNG: opaque red, then blue at half opacity.
const unsigned char kTwoPixels[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

TEST(DecodePicture, GivesPremultipliedTopDownPixels) {
  const auto picture = gui::DecodePicture(kTwoPixels, sizeof(kTwoPixels));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 2);
  EXPECT_EQ(picture->Height(), 1);
  DIBSECTION section{};
  ASSERT_EQ(::GetObjectW(picture->Handle(), sizeof(section), &section), int(sizeof(section)));
  EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
  const auto* bgra = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
  EXPECT_EQ(bgra[0], 0);  // red, opaque
  EXPECT_EQ(bgra[2], 255);
  EXPECT_EQ(bgra[3], 255);
  EXPECT_NEAR(bgra[4], 128, 1);  // blue premultiplied by its alpha
  EXPECT_EQ(bgra[6], 0);
  EXPECT_EQ(bgra[7], 128);
}

TEST(DecodePicture, RefusesWhatIsNoPicture) {
  const char garbage[] = "not a picture at all";
  EXPECT_FALSE(gui::DecodePicture(garbage, sizeof(garbage)));
  EXPECT_FALSE(gui::DecodePicture(kTwoPixels, 20));  // cut short
  EXPECT_FALSE(gui::DecodePicture(nullptr, 0));
}

TEST(PictureCache, RemembersAMissingResourceAsNone) {
  gui::PictureCache cache(::GetModuleHandleW(nullptr));
  EXPECT_EQ(cache.Get(4711), nullptr);  // the test program carries no pictures
  EXPECT_EQ(cache.Get(4711), nullptr);
  EXPECT_EQ(cache.Get(0), nullptr);
}

TEST(PictureCache, SharesAPictureWhileHeldAndDecodesItAgainAfter) {
  gui::PictureCache cache(::GetModuleHandleW(nullptr));
  auto first = cache.Get(9100);  // the test program's own two-pixel picture
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Get(9100), first);
  EXPECT_TRUE(cache.Holds(9100));
  first.reset();
  EXPECT_FALSE(cache.Holds(9100));
  const auto again = cache.Get(9100);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Width(), 2);
}

// Pixels of a picture, to compare a prefetched one with one decoded here.
std::vector<std::uint32_t> PixelsOf(const gui::Picture& picture) {
  return std::vector<std::uint32_t>(picture.Pixels(), picture.Pixels() + picture.Width() * picture.Height());
}

// A strip scaled as one picture and the same strip scaled cell by cell are
// two pictures: the cache tells them apart by everything it is asked.
TEST(PictureCache, KeepsAPictureApartForEveryDpiAndNumberOfCells) {
  gui::PictureCache cache(::GetModuleHandleW(nullptr));
  struct Case {
    int dpi;
    int cells;
  };
  const std::vector<Case> cases{{96, 1}, {96, 3}, {120, 1}, {120, 3}, {144, 3}, {168, 1}, {168, 3}};
  std::vector<std::shared_ptr<const gui::Picture>> held;
  for (const Case& asked : cases) {
    held.push_back(cache.Get(9200, asked.dpi, asked.cells));
    gui::PictureCache fresh(::GetModuleHandleW(nullptr));
    const auto alone = fresh.Get(9200, asked.dpi, asked.cells);
    ASSERT_NE(held.back(), nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(PixelsOf(*held.back()), PixelsOf(*alone)) << asked.dpi << " dpi, " << asked.cells << " cells";
  }
  for (std::size_t i = 0; i < held.size(); ++i) {
    for (std::size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i], held[j]) << i << " " << j;
  }
  EXPECT_EQ(cache.Get(9200, 120, 3), held[3]);  // asked again: the same one
}

TEST(PictureCache, HandsOutWhatItsPrefetchDecodedAndDecodesTheRestItself) {
  gui::LoadWindowLibraries();
  gui::PictureCache plain(::GetModuleHandleW(nullptr));
  gui::PictureCache cache(::GetModuleHandleW(nullptr));
  // A picture asked for, one missing, one at another DPI than it is wanted.
  cache.Prefetch({{9100, 96, 1}, {4711, 96, 1}, {9300, 144, 1}});
  const auto prefetched = cache.Get(9100);
  const auto decodedHere = plain.Get(9100);
  ASSERT_NE(prefetched, nullptr);
  ASSERT_NE(decodedHere, nullptr);
  EXPECT_EQ(prefetched->Width(), decodedHere->Width());
  EXPECT_EQ(PixelsOf(*prefetched), PixelsOf(*decodedHere));
  EXPECT_EQ(cache.Get(4711), nullptr);
  const auto opaque = cache.Get(9300, 96);
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->Width(), 4);
  EXPECT_TRUE(opaque->Opaque());
  cache.DropPrefetched();
  EXPECT_EQ(cache.Get(9300, 144)->Width(), 4);  // no larger drawing: the resource itself
}

TEST(PictureCache, OneGoneBeforeItsPrefetchEndedWaitsForIt) {
  gui::LoadWindowLibraries();
  for (int round = 0; round < 3; ++round) {
    gui::PictureCache cache(::GetModuleHandleW(nullptr));
    cache.Prefetch({{9100, 96, 1}, {9300, 96, 1}, {9100, 192, 1}});
    const auto picture = gui::DecodePicture(kTwoPixels, sizeof(kTwoPixels));  // decoding goes on beside it
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
  }
}

TEST(Picture, TellsOpaquePicturesFromTransparentOnesAndDrawsBothWhole) {
  gui::PictureCache cache(::GetModuleHandleW(nullptr));
  const auto opaque = cache.Get(9300);
  const auto transparent = cache.Get(9100);
  ASSERT_NE(opaque, nullptr);
  ASSERT_NE(transparent, nullptr);
  EXPECT_TRUE(opaque->Opaque());
  EXPECT_FALSE(transparent->Opaque());

  // Drawn at its size into a white 32-bit canvas: the opaque one is copied
  // (its colour everywhere), the half-transparent pixel is blended.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = -2;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap canvas(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
  ASSERT_TRUE(canvas && dc && bits);
  const auto selected = SelectInto(dc.get(), canvas.get());
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + 8, 0x00FFFFFFu);
  gui::DrawPicture(dc.get(), *opaque, RECT{0, 0, 4, 2}, RECT{0, 0, 4, 2});
  ::GdiFlush();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(pixels[i] & 0xFFFFFF, 0x336699u) << i;
  std::fill(pixels, pixels + 8, 0x00FFFFFFu);
  gui::DrawPicture(dc.get(), *transparent, RECT{0, 0, 2, 1}, RECT{0, 0, 2, 1});
  ::GdiFlush();
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFF0000u);  // opaque red
  EXPECT_NEAR(int(pixels[1] & 0xFF), 255, 1);  // half blue over white: blue stays full
  EXPECT_NEAR(int((pixels[1] >> 16) & 0xFF), 127, 2);  // red halved
  EXPECT_EQ(pixels[2] & 0xFFFFFF, 0xFFFFFFu);  // outside the target: untouched
}

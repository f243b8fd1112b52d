#include "gui/Pictures.h"

#include <gtest/gtest.h>

#include <cstdint>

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
  gui::GdiplusSession gdiplus;
  ASSERT_TRUE(gdiplus.Started());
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
  gui::GdiplusSession gdiplus;
  const char garbage[] = "not a picture at all";
  EXPECT_FALSE(gui::DecodePicture(garbage, sizeof(garbage)));
  EXPECT_FALSE(gui::DecodePicture(kTwoPixels, 20));  // cut short
  EXPECT_FALSE(gui::DecodePicture(nullptr, 0));
}

TEST(PictureCache, RemembersAMissingResourceAsNone) {
  gui::GdiplusSession gdiplus;
  gui::PictureCache cache(::GetModuleHandleW(nullptr));
  EXPECT_EQ(cache.Get(4711), nullptr);  // the test program carries no pictures
  EXPECT_EQ(cache.Get(4711), nullptr);
  EXPECT_EQ(cache.Get(0), nullptr);
}

TEST(PictureCache, SharesAPictureWhileHeldAndDecodesItAgainAfter) {
  gui::GdiplusSession gdiplus;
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

TEST(DecoderWarmUp, DecodingGoesOnBesideIt) {
  gui::GdiplusSession gdiplus;
  for (int round = 0; round < 3; ++round) {
    gui::DecoderWarmUp warmUp(gdiplus);
    const auto picture = gui::DecodePicture(kTwoPixels, sizeof(kTwoPixels));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
  }
}

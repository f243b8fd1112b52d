/*
 * These tests cover ResizePixels, which scales a block of 32-bit pixels with alpha in the top byte
 * into a target buffer the caller supplies. Argb packs channels into such a pixel and Channel
 * unpacks one by its shift. Resized pre-fills a target of the new size before calling
 * ResizePixels, so any pixel the function failed to write would show in the comparisons. The
 * expectations assume premultiplied colour, where no colour channel exceeds alpha. They also
 * require that uniform colour survives any scale unchanged, and that writes stay within newWidth *
 * newHeight pixels.
 */
#include "gui/PictureResize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using gui::ResizePixels;

namespace {

// Argb(255, 1, 2, 3) gives 0xFF010203.
constexpr std::uint32_t Argb(unsigned a, unsigned r, unsigned g, unsigned b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
unsigned Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

std::vector<std::uint32_t> Resized(const std::vector<std::uint32_t>& source, int width, int height,
                                   int newWidth, int newHeight) {
  std::vector<std::uint32_t> target(static_cast<size_t>(newWidth) * newHeight, 0xDEADBEEF);
  ResizePixels(source.data(), width, height, target.data(), newWidth, newHeight);
  return target;
}

}  // namespace

TEST(ResizePixels, KeepsAPictureOfTheSameSize) {
  const std::vector<std::uint32_t> source{Argb(255, 1, 2, 3), Argb(128, 100, 0, 50), 0,
                                          Argb(255, 255, 255, 255)};
  EXPECT_EQ(Resized(source, 2, 2, 2, 2), source);
}

TEST(ResizePixels, HalvingAveragesEachSquareOfFour) {
  const std::vector<std::uint32_t> source{
      Argb(255, 200, 0, 0), Argb(255, 100, 0, 0), Argb(0, 0, 0, 0), Argb(255, 0, 0, 255),
      Argb(255, 0, 0, 0),   Argb(255, 100, 0, 0), Argb(0, 0, 0, 0), Argb(255, 0, 0, 255)};
  const auto target = Resized(source, 4, 2, 2, 1);
  // The left square holds reds 200, 100, 0 and 100, all opaque, which average to Argb(255, 100, 0,
  // 0). The right square has alphas 0, 255, 0 and 255 and the same blues, and both average to
  // 127.5, which rounds to 128.
  EXPECT_EQ(target[0], Argb(255, 100, 0, 0));
  EXPECT_EQ(target[1], Argb(128, 0, 0, 128));  // half covered: premultiplied half blue
}

TEST(ResizePixels, AnEvenColourStaysEvenAtEveryFraction) {
  // Shares that do not add up to one would darken or lighten the edges
  // between source pixels (stripes across a page background).
  const std::uint32_t colour = Argb(255, 0xF7, 0xEF, 0xDD);
  const std::vector<std::uint32_t> source(static_cast<size_t>(40) * 30, colour);
  for (int width : {39, 33, 30, 25, 20, 21}) {
    // Height width * 3 / 4 keeps the 4:3 shape. For example, 33 gives 24, so the scale factors
    // 40/33 and 30/24 both fall between source pixels.
    const auto target = Resized(source, 40, 30, width, width * 3 / 4);
    for (std::uint32_t pixel : target) ASSERT_EQ(pixel, colour) << width;
  }
}

TEST(ResizePixels, AThinLineIsNeverDropped) {
  // A one-pixel line reduced by a quarter keeps three quarters of its ink,
  // spread over the pixels it falls on, wherever it lies; GDI's stretching
  // drops whole columns instead.
  for (int column = 0; column < 8; ++column) {
    std::vector<std::uint32_t> source(8 * 4, 0);
    for (int y = 0; y < 4; ++y) source[y * 8 + column] = Argb(255, 255, 255, 255);
    // Going from 8 x 4 to 6 x 3 scales by three quarters. Each target row should therefore hold
    // 255 * 6 / 8 = 191 (integer division) of alpha, within 2 for rounding.
    const auto target = Resized(source, 8, 4, 6, 3);
    for (int y = 0; y < 3; ++y) {
      unsigned ink = 0;
      for (int x = 0; x < 6; ++x) {
        const std::uint32_t pixel = target[y * 6 + x];
        ink += Channel(pixel, 24);
        EXPECT_LE(Channel(pixel, 16), Channel(pixel, 24)) << "colour beyond its alpha";
      }
      EXPECT_NEAR(ink, 255 * 6 / 8, 2) << "line in column " << column;
    }
  }
}

TEST(ResizePixels, ReducesAPageToEverySizeWithoutTouchingMoreThanItsTarget) {
  const int width = 160, height = 124;
  std::vector<std::uint32_t> source(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < source.size(); ++i) source[i] = Argb(255, i % 256, (i / 7) % 256, 40);
  for (int percent : {50, 62, 75, 100}) {
    const int newWidth = width * percent / 100, newHeight = height * percent / 100;
    // One pixel beyond newWidth * newHeight must keep its fill value. At 62 percent the target is
    // 99 x 76, since 160 * 62 / 100 = 99 and 124 * 62 / 100 = 76. Every source pixel is opaque, so
    // every written pixel must have alpha 255.
    std::vector<std::uint32_t> target(static_cast<size_t>(newWidth) * newHeight + 1, 0xDEADBEEF);
    ResizePixels(source.data(), width, height, target.data(), newWidth, newHeight);
    EXPECT_EQ(target.back(), 0xDEADBEEF) << percent;
    for (size_t i = 0; i + 1 < target.size(); ++i) ASSERT_EQ(Channel(target[i], 24), 255u) << percent;
  }
}

TEST(ResizePixels, LeavesTheTargetAloneForEmptySizes) {
  const std::vector<std::uint32_t> source{Argb(255, 1, 1, 1)};
  std::uint32_t target = 7;
  // The three calls use a zero target width, a zero source width and a null source. None of them
  // may write, so the target must stay 7.
  ResizePixels(source.data(), 1, 1, &target, 0, 1);
  ResizePixels(source.data(), 0, 1, &target, 1, 1);
  ResizePixels(nullptr, 1, 1, &target, 1, 1);
  EXPECT_EQ(target, 7u);
}

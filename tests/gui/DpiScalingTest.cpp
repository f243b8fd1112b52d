/*
 * Checks the conversions between design pixels, laid out at 96 DPI, and device pixels. ScaleToDpi
 * multiplies by dpi / 96 and rounds halves away from zero, and ScaleFromDpi undoes it. ScaleBounds
 * scales a rectangle's edges and ScaleFont only the pixel height, while the picture helpers choose
 * a drawing and size a strip of cells.
 */
#include "gui/DpiScaling.h"

#include <gtest/gtest.h>

using namespace gui;

namespace {

struct ScaleCase {
  int dpi;
  int design;
  int device;
};

}  // namespace

TEST(ScaleToDpi, RoundsToTheNearestDevicePixel) {
  // Halves go away from zero: 622 at 120 is 777.5, giving 778, and -3 at 144 is -4.5, giving -5.
  const ScaleCase cases[] = {
      {96, 794, 794},   {120, 794, 993},  {144, 794, 1191}, {192, 794, 1588}, {144, 622, 933},
      {120, 622, 778},  {192, 622, 1244}, {144, 27, 41},    {120, 19, 24},    {144, 1, 2},
      {120, 1, 1},      {144, 0, 0},      {144, -3, -5},    {168, 30, 53},    {72, 794, 596},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ScaleToDpi(c.design, c.dpi), c.device) << c.design << " at " << c.dpi;
  }
}

TEST(ScaleFromDpi, GivesBackTheDesignPixels) {
  // Each design value listed survives the round trip at each DPI listed, so a device size read
  // back gives the design size that was set.
  for (int dpi : {96, 120, 144, 168, 192, 240}) {
    for (int design : {0, 1, 30, 178, 622, 794}) {
      EXPECT_EQ(ScaleFromDpi(ScaleToDpi(design, dpi), dpi), design) << design << " at " << dpi;
    }
  }
  EXPECT_EQ(ScaleFromDpi(500, 0), 500);  // no DPI known: taken as it is
}

TEST(ScaleBounds, ScalesTheDesignTablesRectangles) {
  struct Case {
    int dpi;
    Bounds design;
    Bounds device;
  };
  // Edges are scaled, not widths: at 144 the edit box's right edge 657 becomes 985.5, rounded to
  // 986, so its width is 986 - 234 = 752.
  const Case cases[] = {
      {96, {544, 472, 184, 60}, {544, 472, 184, 60}},
      {120, {544, 472, 184, 60}, {680, 590, 230, 75}},
      {144, {544, 472, 184, 60}, {816, 708, 276, 90}},
      {192, {544, 472, 184, 60}, {1088, 944, 368, 120}},
      {144, {80, 160, 264, 264}, {120, 240, 396, 396}},
      {144, {156, 212, 501, 27}, {234, 318, 752, 41}},  // edges 985.5 and 358.5 rounded up
      {120, {76, 212, 50, 0}, {95, 265, 63, 0}},
      {144, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Bounds got = ScaleBounds(c.design, c.dpi);
    EXPECT_EQ(got.left, c.device.left) << c.dpi;
    EXPECT_EQ(got.top, c.device.top) << c.dpi;
    EXPECT_EQ(got.width, c.device.width) << c.dpi;
    EXPECT_EQ(got.height, c.device.height) << c.dpi;
  }
}

TEST(ScaleBounds, KeepsNeighboursTouchingAtEveryScale) {
  // Two buttons side by side: the right edge of one is the left of the other.
  const Bounds left{336, 472, 183, 60};
  const Bounds right{519, 472, 183, 60};
  // Every 6 DPI from 96 to 288, the first button's right edge 519 must land on the same device
  // pixel as the second button's left edge.
  for (int dpi = 96; dpi <= 288; dpi += 6) {
    const Bounds a = ScaleBounds(left, dpi);
    const Bounds b = ScaleBounds(right, dpi);
    EXPECT_EQ(a.left + a.width, b.left) << dpi;
  }
}

TEST(ScaleFont, ScalesTheHeightOnly) {
  struct Case {
    int dpi;
    int design;
    int device;
  };
  // Only the height scales: 19 at 144 is 28.5, giving 29.
  const Case cases[] = {{96, 19, 19}, {120, 19, 24}, {144, 19, 29}, {192, 19, 38},
                        {144, 27, 41}, {120, 11, 14}, {192, 24, 48}, {144, 16, 24}};
  for (const Case& c : cases) {
    const FontSpec scaled = ScaleFont(FontSpec{L"微軟正黑體", c.design, true}, c.dpi);
    EXPECT_EQ(scaled.pixels, c.device) << c.design << " at " << c.dpi;
    EXPECT_EQ(scaled.face, L"微軟正黑體");
    EXPECT_TRUE(scaled.bold);
  }
}

TEST(PictureDrawingFor, TakesTheDoubleDrawingAbove96) {
  // Up to 96 DPI the design drawing (1) is used; above it, the double drawing (2).
  EXPECT_EQ(PictureDrawingFor(72), 1);
  EXPECT_EQ(PictureDrawingFor(96), 1);
  EXPECT_EQ(PictureDrawingFor(97), 2);
  EXPECT_EQ(PictureDrawingFor(144), 2);
  EXPECT_EQ(PictureDrawingFor(192), 2);
}

TEST(ScaledPictureSize, ScalesEachCellOfAStrip) {
  struct Case {
    int width, height, drawing, cells, dpi;
    SIZE shown;
  };
  // The width is cut into one cell per drawing and strip position before scaling: 1068 / 2 / 3 =
  // 178, which at 120 is 222.5, so 223 per cell and 669 in all. The height 110 / 2 = 55 becomes
  // 68.75, so 69.
  const Case cases[] = {
      {794, 622, 1, 1, 96, {794, 622}},       {1588, 1244, 2, 1, 144, {1191, 933}},
      {1588, 1244, 2, 1, 192, {1588, 1244}},  {1588, 1244, 2, 1, 120, {993, 778}},
      {1068, 110, 2, 3, 144, {801, 83}},      {1068, 110, 2, 3, 120, {669, 69}},  // 3 x 223
      {1024, 512, 2, 2, 168, {896, 448}},     {534, 55, 1, 3, 72, {402, 41}},
  };
  for (const Case& c : cases) {
    const SIZE shown = ScaledPictureSize(c.width, c.height, c.drawing, c.cells, c.dpi);
    EXPECT_EQ(shown.cx, c.shown.cx) << c.width << " at " << c.dpi;
    EXPECT_EQ(shown.cy, c.shown.cy) << c.height << " at " << c.dpi;
    EXPECT_EQ(shown.cx % c.cells, 0);
  }
}

/*
 * Checks that a font face that is not installed is replaced by an installed one with glyphs for
 * the wizard's Chinese text. Also checks that FontCache hands out one shared handle per face, size
 * and weight.
 */
#include "gui/Fonts.h"

#include <gtest/gtest.h>

TEST(ResolveFontFace, KeepsAnInstalledFaceAndReplacesAMissingOneWithAChineseFace) {
  const std::wstring missing = L"No Such Face Anywhere";
  EXPECT_FALSE(gui::IsFontFaceInstalled(missing));
  const std::wstring fallback = gui::ResolveFontFace(missing);
  EXPECT_NE(fallback, missing);
  EXPECT_TRUE(gui::IsFontFaceInstalled(fallback));
  EXPECT_EQ(gui::ResolveFontFace(fallback), fallback);  // installed: kept

  // The face drawn for a missing face has glyphs for the wizard's texts.
  UniqueFont font = gui::CreateDesignedFont(gui::FontSpec{missing, 24});
  ASSERT_TRUE(font);
  const auto screen = BorrowDC(nullptr);
  const auto selected = SelectInto(screen.get().dc, font.get());
  WORD glyphs[3] = {};
  // With GGI_MARK_NONEXISTING_GLYPHS, a character the font lacks gets 0xFFFF, so none of the three
  // may have it.
  ASSERT_NE(::GetGlyphIndicesW(screen.get().dc, L"安裝精", 3, glyphs, GGI_MARK_NONEXISTING_GLYPHS),
            GDI_ERROR);
  for (WORD glyph : glyphs) EXPECT_NE(glyph, 0xFFFF);
}

TEST(FontCache, SharesOneFontPerFaceSizeAndWeight) {
  gui::FontCache cache;
  // The same spec must give back the very same handle.
  HFONT small = cache.Get({L"Tahoma", 16});
  EXPECT_EQ(cache.Get({L"Tahoma", 16}), small);
  EXPECT_NE(cache.Get({L"Tahoma", 19}), small);
  LOGFONTW font{};
  ASSERT_TRUE(::GetObjectW(small, sizeof(font), &font));
  EXPECT_EQ(font.lfHeight, -16);  // pixels, as designed
}

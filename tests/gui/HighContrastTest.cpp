// Windows' high contrast: the system's colours, no decorative pictures, the
// focus always shown; switching it while the window is open repaints it.
#include <windows.h>

#include <gtest/gtest.h>

#include "gui/Application.h"
#include "gui/Containers.h"
#include "gui/Form.h"
#include "gui/Palette.h"
#include "support/WindowTestSupport.h"
#include "base/win/Unique.h"

using namespace gui;

namespace {

// Every system colour a value of its own, to see which one was chosen.
COLORREF FakeSystemColour(int index) { return RGB(index, 2 * index, 3 * index); }

// The fixture hands HighContrastNow to the application as its high-contrast query, so the answer
// it gives has to live in this global. Tests set it to true to make the system appear to be in
// high contrast, including in the middle of a test.
bool highContrastNow = false;
bool HighContrastNow() { return highContrastNow; }

// The form colour RGB(255, 251, 240) is what plain mode must hand back from Colour(). High
// contrast must replace it with COLOR_WINDOW.
FormSettings ContrastFormSettings() {
  FormSettings settings;
  settings.caption = L"對比";
  settings.clientWidth = 300;
  settings.clientHeight = 200;
  settings.colour = RGB(255, 251, 240);
  settings.font = FontSpec{L"Tahoma", 19};
  return settings;
}

// A page filled with an opaque picture of one colour (#336699).
FormDesign ContrastDesign() {
  return {
      PageControlRow(L"pages", 100),
      PageRow(L"first", 101, L"pages", kActivePage),
      PanelRow(L"panel", 110, L"first"),
      PictureRow(L"backdrop", 111, L"panel", 9300),
      LabelRow(L"title", 113, L"panel", {10, 10, 200, 30}, L"標題", {L"Tahoma", 24}, RGB(200, 0, 0)),
  };
}

// The panel's own painting (its colour and pictures), one pixel of it.
COLORREF PanelPixel(const Form& form) {
  // WM_PRINTCLIENT renders the panel into an off-screen 300 x 200 bitmap, so the result does not
  // depend on whether the window is shown or covered. The pixel at (150, 150) lies below the title
  // label, so only the panel's colour or picture can land there.
  HWND panel = form.Get<Control>(L"panel").Handle();
  const auto screen = BorrowDC(nullptr);
  UniqueMemoryDC memory(::CreateCompatibleDC(screen.get().dc));
  UniqueBitmap canvas(::CreateCompatibleBitmap(screen.get().dc, 300, 200));
  // Kept in a named variable so the bitmap stays selected through both WM_PRINTCLIENT and
  // GetPixel.
  const auto selected = SelectInto(memory.get(), canvas.get());
  ::SendMessageW(panel, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT);
  return ::GetPixel(memory.get(), 150, 150);
}

class HighContrast : public ::testing::Test {
 protected:
  // The flag is reset first so that each test starts in plain mode. The query is installed before
  // Initialize so the application is set up with it.
  HighContrast() {
    highContrastNow = false;
    app.UseHighContrastQuery(&HighContrastNow);
    app.Initialize();
  }
  // Resetting here keeps a test that failed after setting the flag from leaving high contrast on
  // for later tests.
  ~HighContrast() override { highContrastNow = false; }
  Application app;
};

}  // namespace

// FakeSystemColour gives each index a different value, RGB(i, 2i, 3i), so every equality below
// proves which system colour was picked. In plain mode the design's colours pass through
// unchanged, and FocusFrame gives CLR_INVALID.
TEST(Palette, TheDesignsColoursOrInHighContrastTheSystems) {
  const Palette plain(false, &FakeSystemColour);
  EXPECT_EQ(plain.Background(RGB(255, 251, 240)), RGB(255, 251, 240));
  EXPECT_EQ(plain.Text(RGB(200, 0, 0)), RGB(200, 0, 0));
  EXPECT_EQ(plain.DisabledText(RGB(128, 128, 128)), RGB(128, 128, 128));
  EXPECT_EQ(plain.FocusFrame(), CLR_INVALID);
  EXPECT_TRUE(plain.ShowsDecorations());
  EXPECT_FALSE(plain.FocusAlwaysShown());

  const Palette contrast(true, &FakeSystemColour);
  EXPECT_EQ(contrast.Background(RGB(255, 251, 240)), FakeSystemColour(COLOR_WINDOW));
  EXPECT_EQ(contrast.Text(RGB(200, 0, 0)), FakeSystemColour(COLOR_WINDOWTEXT));
  EXPECT_EQ(contrast.DisabledText(RGB(128, 128, 128)), FakeSystemColour(COLOR_GRAYTEXT));
  EXPECT_EQ(contrast.FocusFrame(), FakeSystemColour(COLOR_HIGHLIGHT));
  EXPECT_FALSE(contrast.ShowsDecorations());
  EXPECT_TRUE(contrast.FocusAlwaysShown());
}

TEST_F(HighContrast, WithoutItTheDesignDraws) {
  Form form(app, ContrastFormSettings(), ContrastDesign());
  EXPECT_FALSE(form.Colours().HighContrast());
  EXPECT_EQ(PanelPixel(form), RGB(0x33, 0x66, 0x99));  // the picture
  EXPECT_FALSE(form.FocusCuesShown());  // until a key is pressed
  EXPECT_EQ(form.Colour(), RGB(255, 251, 240));
}

TEST_F(HighContrast, WithItTheSystemColoursAndNoBackgroundPicture) {
  highContrastNow = true;
  Form form(app, ContrastFormSettings(), ContrastDesign());
  EXPECT_TRUE(form.Colours().HighContrast());
  // The form is compared against the real GetSysColor, not FakeSystemColour, because only the
  // Palette test injects the fake.
  EXPECT_EQ(PanelPixel(form), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(form.Colour(), ::GetSysColor(COLOR_WINDOW));
  EXPECT_TRUE(form.FocusCuesShown());
}

TEST_F(HighContrast, SwitchingItWhileTheWindowIsOpenDrawsAnew) {
  Form form(app, ContrastFormSettings(), ContrastDesign());
  form.Show();
  ASSERT_EQ(PanelPixel(form), RGB(0x33, 0x66, 0x99));
  highContrastNow = true;
  ::SendMessageW(form.Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  EXPECT_TRUE(form.Colours().HighContrast());
  EXPECT_EQ(PanelPixel(form), ::GetSysColor(COLOR_WINDOW));
  EXPECT_TRUE(form.FocusCuesShown());
  RECT dirty{};
  EXPECT_TRUE(::GetUpdateRect(form.Get<Control>(L"title").Handle(), &dirty, FALSE));  // to be painted again
  highContrastNow = false;
  ::SendMessageW(form.Handle(), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_FALSE(form.Colours().HighContrast());
  EXPECT_EQ(PanelPixel(form), RGB(0x33, 0x66, 0x99));
}

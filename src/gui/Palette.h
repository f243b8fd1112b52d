#pragma once
// The colours a form draws with: the design's own, or with Windows' high
// contrast on, the system's (text in the window-text colour on the window
// colour, no decorative pictures, the focus always shown, a focused button
// framed in the highlight colour).
#include <windows.h>

namespace gui {

class Palette {
 public:
  // `systemColour` answers as GetSysColor does.
  using SystemColour = COLORREF (*)(int index);
  explicit Palette(bool highContrast = false, SystemColour systemColour = &SystemColourNow)
      : highContrast_(highContrast), systemColour_(systemColour) {}

  bool HighContrast() const { return highContrast_; }
  COLORREF Background(COLORREF designed) const { return Pick(designed, COLOR_WINDOW); }
  COLORREF Text(COLORREF designed) const { return Pick(designed, COLOR_WINDOWTEXT); }
  COLORREF DisabledText(COLORREF designed) const { return Pick(designed, COLOR_GRAYTEXT); }
  // The frame of a focused button; none (CLR_INVALID) in the design's colours.
  COLORREF FocusFrame() const { return highContrast_ ? systemColour_(COLOR_HIGHLIGHT) : CLR_INVALID; }
  // Background pictures only decorate: they go where contrast matters.
  bool ShowsDecorations() const { return !highContrast_; }
  bool FocusAlwaysShown() const { return highContrast_; }

  static COLORREF SystemColourNow(int index) { return ::GetSysColor(index); }

 private:
  COLORREF Pick(COLORREF designed, int systemIndex) const {
    return highContrast_ ? systemColour_(systemIndex) : designed;
  }

  bool highContrast_;
  SystemColour systemColour_;
};

// Whether Windows' high contrast is on (SPI_GETHIGHCONTRAST).
bool SystemHighContrast();

}  // namespace gui

#pragma once
// A push button that shows pictures of its image list by state and no text;
// its window text is its spoken name for screen readers and automation.
// Without its pictures it draws a plain rounded button with that name.

#include "gui/ButtonImages.h"
#include "gui/DrawnButton.h"
#include "gui/PictureCache.h"
#include "gui/PictureDrawing.h"

namespace gui {

class PictureButton : public DrawnButton {
 public:
  using DrawnButton::DrawnButton;
  bool IsCancel() const { return (Design().flags & kCancel) != 0; }
  bool HasPictures() const { return Loaded() != nullptr; }
  void LoadPictures() override { Loaded(); }
  void ReleasePictures() override { images_.Release(); }
  AccessibleFacts Facts() const override;

 protected:
  void Paint(HDC dc, const DRAWITEMSTRUCT& item) const override;

 private:
  const Picture* Loaded() const;
  void PaintPlain(HDC dc, const RECT& area, const ButtonVisualState& state) const;

  HeldPicture images_;
};

}  // namespace gui

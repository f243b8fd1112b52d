#pragma once
// A picture stretched over its whole rectangle. Without its resource it
// draws a plain soft gradient instead.

#include "gui/Control.h"
#include "gui/PictureCache.h"
#include "gui/PictureDrawing.h"

namespace gui {

class PictureBox : public Control {
 public:
  using Control::Control;
  void Draw(HDC dc, const RECT& target) const;
  bool HasPicture() const { return Loaded() != nullptr; }
  void LoadPictures() override;
  void ReleasePictures() override { picture_.Release(); }
  AccessibleFacts Facts() const override;

 protected:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  const Picture* Loaded() const;

  HeldPicture picture_;
};

}  // namespace gui

#pragma once
// Which picture of its image list a picture button shows in which state.
// Each kind of button has its own table of picture indices.

namespace gui {

struct ButtonImageIndices {
  int normal = 0;
  int hot = 0;       // the mouse is over the button
  int pressed = 0;
  int disabled = 0;
  int selected = 0;  // the button has the keyboard focus
};

// An image list: one horizontal strip of `count` pictures, index 0 leftmost.
struct ButtonImages {
  int resourceId = 0;
  int count = 0;
  ButtonImageIndices indices;
};

struct ButtonVisualState {
  bool disabled = false;
  bool pressed = false;
  bool hot = false;
  bool focused = false;
};

// Disabled wins over pressed, pressed over hot, hot over selected; an index
// outside the list falls back to picture 0.
int PickImageIndex(const ButtonImages& images, const ButtonVisualState& state);

}  // namespace gui

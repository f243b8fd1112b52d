/*
 * Picks the picture of a button's image strip to draw for its current state.
 */
#include "gui/ButtonImages.h"

namespace gui {

int PickImageIndex(const ButtonImages& images, const ButtonVisualState& state) {
  const ButtonImageIndices& i = images.indices;
  const int index = state.disabled  ? i.disabled
                    : state.pressed ? i.pressed
                    : state.hot     ? i.hot
                    : state.focused ? i.selected
                                    : i.normal;
  // With a count of 0 no index passes, so picture 0 is returned.
  return index >= 0 && index < images.count ? index : 0;
}

}  // namespace gui

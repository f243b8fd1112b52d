/*
 * PickImageIndex picks a button's picture from a five-slot table (normal, hot, pressed, disabled,
 * selected). Disabled outranks pressed, pressed outranks hot, and hot outranks selected. A slot
 * whose index falls outside the picture count gives index 0 instead.
 */
#include "gui/ButtonImages.h"

#include <gtest/gtest.h>

using gui::ButtonImages;
using gui::ButtonVisualState;
using gui::PickImageIndex;

TEST(PickImageIndex, FollowsEachButtonKindsTable) {
  // normal, hot, pressed, disabled, selected
  const ButtonImages large{1, 2, {0, 0, 1, 1, 0}};
  const ButtonImages step{1, 3, {0, 1, 2, 0, 0}};
  const ButtonImages welcome{1, 3, {0, 1, 2, 2, 0}};
  struct Case {
    // A state's fields run disabled, pressed, hot, selected; the empty state is normal.
    ButtonVisualState state;
    int large, step, welcome;
  } cases[] = {
      {{}, 0, 0, 0},
      {{false, false, true, false}, 0, 1, 1},   // hot
      {{false, true, true, false}, 1, 2, 2},    // pressed wins over hot
      {{true, false, true, true}, 1, 0, 2},     // disabled wins over all
      {{false, false, false, true}, 0, 0, 0},   // selected (focused)
      {{false, false, true, true}, 0, 1, 1},    // hot wins over selected
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickImageIndex(large, c.state), c.large);
    EXPECT_EQ(PickImageIndex(step, c.state), c.step);
    EXPECT_EQ(PickImageIndex(welcome, c.state), c.welcome);
  }
}

TEST(PickImageIndex, AnIndexOutsideTheListFallsBackToTheFirstPicture) {
  // Two pictures allow only indexes 0 and 1, so hot's 5, pressed's -1 and disabled's 2 each fall
  // back to 0.
  const ButtonImages shortList{1, 2, {0, 5, -1, 2, 0}};
  EXPECT_EQ(PickImageIndex(shortList, {false, false, true, false}), 0);
  EXPECT_EQ(PickImageIndex(shortList, {false, true, false, false}), 0);
  EXPECT_EQ(PickImageIndex(shortList, {true, false, false, false}), 0);
}

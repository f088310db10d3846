/*
 * Sets life and vest directly and reads the colour of the two bars at a low and a high point. The
 * screen is read straight after the change, with no step between.
 */
#include <gtest/gtest.h>

#include "support/screen.h"

namespace grimbolt {
namespace {

TEST(HealtShieldBar, FillsFromBelowAndStacksASecondVestOnTheFirst) {
  constexpr Colour grey{128, 128, 128};
  constexpr Colour red{255, 0, 0};
  constexpr Colour blue{0, 0, 255};
  constexpr Colour green{0, 170, 0};
  constexpr double life_x = 1122;
  constexpr double vest_x = 1157;
  // The low colour is read at y 100 and the high one at y 37, so a half-full bar shows its colour
  // below and grey above. A vest of 150 is one full vest in blue with half of the second over it
  // in green. A life below zero must look like an empty bar.
  struct Case {
    int life;
    int vest;
    double x;
    Colour low;
    Colour high;
  };
  TestGame test;
  test.open_level("");
  for (const auto& [life, vest, x, low, high] : {Case{100, 0, life_x, red, red},
                                                 {50, 200, life_x, red, grey},
                                                 {-20, 0, life_x, grey, grey},
                                                 {100, 0, vest_x, grey, grey},
                                                 {100, 50, vest_x, blue, grey},
                                                 {100, 100, vest_x, blue, blue},
                                                 {100, 150, vest_x, green, blue},
                                                 {100, 200, vest_x, green, green}}) {
    test.degisken().player_life = life;
    test.degisken().shieldbar = vest;
    const Screen screen(test);
    EXPECT_EQ(screen.fill_at({x, 100}), low) << "life " << life << ", vest " << vest;
    EXPECT_EQ(screen.fill_at({x, 37}), high) << "life " << life << ", vest " << vest;
  }
}

}  // namespace
}  // namespace grimbolt

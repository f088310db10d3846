/*
 * Makes one step of random touches, drawing a spot and then a move for each finger.
 */
#include "players/monkey.h"

namespace grimbolt {
namespace {

constexpr int fingers = 4;

enum class Move { press, slide, lift, right_press, rest };

}  // namespace

Input Monkey::fidget() {
  using enum Move;
  for (int finger = 0; finger < fingers; ++finger) {
    const Vec2 at{random_.real(view.left, view.right), random_.real(view.top, view.bottom)};
    // Repeats set the odds: of ten entries, two press, one slides, two lift, one right-presses and
    // four rest.
    switch (random_.pick({press, press, slide, lift, lift, right_press, rest, rest, rest, rest})) {
      case press: touches_.press(finger, at); break;
      case slide: touches_.move(finger, at); break;
      case lift: touches_.release(finger, at); break;
      case right_press: touches_.right_press(at); break;
      case rest: break;
    }
  }
  return touches_.take();
}

}  // namespace grimbolt

#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/geometry.h"

namespace grimbolt {

enum class Key { enter };

/// What the player did since the last step, in view units.
struct Input {
  std::vector<Vec2> taps;      ///< Where a press began.
  std::vector<Vec2> held;      ///< Where a finger is down, or was down, since the last step.
  std::vector<Vec2> releases;  ///< Where a press ended.
  std::vector<Vec2> right_presses;
  std::vector<Key> released_keys;

  bool empty() const {
    return taps.empty() && held.empty() && releases.empty() && right_presses.empty() &&
           released_keys.empty();
  }

  /// A press that begins and ends between two steps.
  static Input tap(Vec2 at) { return {.taps = {at}, .held = {at}, .releases = {at}}; }
};

/// Gathers what the fingers do between two steps, so that even the briefest touch is not lost.
class Touches {
 public:
  using Finger = std::int64_t;

  void press(Finger finger, Vec2 at);
  void move(Finger finger, Vec2 to);
  void release(Finger finger, Vec2 at);
  void right_press(Vec2 at) { gathered_.right_presses.push_back(at); }
  void release_key(Key key) { gathered_.released_keys.push_back(key); }

  /// The input of the next step. Fingers that are still down stay held in the steps after it.
  Input take();

 private:
  struct Press {
    Finger finger;
    Vec2 at;
    bool reported = false;  ///< A step has seen it held.
  };

  std::vector<Press> down_;
  Input gathered_;
};

}  // namespace grimbolt

/*
 * Turns finger events into one `Input` per step. `take` hands over what has gathered and starts
 * afresh, while the list of fingers still down carries on.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <utility>

namespace grimbolt {

void Touches::press(Finger finger, Vec2 at) {
  release(finger, at);  // In case the device never told of its last release.
  down_.push_back({.finger = finger, .at = at});
  gathered_.taps.push_back(at);
}

void Touches::move(Finger finger, Vec2 to) {
  const auto found = std::ranges::find(down_, finger, &Press::finger);
  if (found != down_.end()) found->at = to;
}

void Touches::release(Finger finger, Vec2 at) {
  const auto found = std::ranges::find(down_, finger, &Press::finger);
  if (found == down_.end()) return;
  // A finger that no `take` has seen yet is counted as held here, or a quick tap would miss that
  // list.
  if (!found->reported) gathered_.held.push_back(found->at);
  gathered_.releases.push_back(at);
  down_.erase(found);
}

Input Touches::take() {
  for (Press& finger : down_) {
    gathered_.held.push_back(finger.at);
    finger.reported = true;
  }
  return std::exchange(gathered_, {});
}

}  // namespace grimbolt

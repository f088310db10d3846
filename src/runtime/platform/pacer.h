#pragma once

#include <algorithm>
#include <chrono>

#include "runtime/core/time.h"

namespace grimbolt {

/// Keeps the steps at their rate. A step that comes a little late does not delay those after it,
/// but the time lost in a longer hiccup is given up, so that the game never races to catch up.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration period =
      Clock::duration(std::chrono::seconds(1)) / steps_per_second;

  /// When the step after the one that has just ended is to begin.
  Clock::time_point next_step(Clock::time_point now) {
    due_ += period;
    if (now - due_ > period / 2) due_ = now;
    return std::max(due_, now);
  }

 private:
  Clock::time_point due_;
};

}  // namespace grimbolt

/*
 * Eases a stopped walker's picture to frame 0 within seven steps.
 */
#include "world/effects/footing.h"

namespace grimbolt {
namespace {

constexpr int settling_steps = 7;

}  // namespace

void Footing::stop(int frame, int frames, long now) {
  if (frame == 0) return;
  frames_ = frames;
  lead_ = 2 * frame < frames ? frame : frame - frames;
  stopped_ = now;
}

int Footing::applied_to(int frame, long now) const {
  if (lead_ == 0 || now - stopped_ >= settling_steps) return frame;
  const int steps_left = settling_steps - static_cast<int>(now - stopped_);
  // Adding frames_ keeps the sum positive: stopped in frame 6 of 8, he leads by -2 and shows 6, 7,
  // then 0.
  return (frame + frames_ + lead_ * steps_left / settling_steps) % frames_;
}

}  // namespace grimbolt

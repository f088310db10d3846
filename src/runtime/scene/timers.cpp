/*
 * Keeps due times as scene step numbers: the scene polls timers, while a gate compares numbers
 * when asked.
 */
#include "runtime/scene/timers.h"

#include <algorithm>
#include <utility>

#include "runtime/core/time.h"
#include "runtime/scene/entity.h"

namespace grimbolt {
namespace {

long step_after(const Entity& owner, double steps) {
  // At least 1 step ahead, so in step 10 both 0 and 0.4 give 11.
  return owner.scene().now() + std::max(whole_steps(steps), 1);
}

}  // namespace

Timer::Timer(Entity& owner, std::function<void()> action)
    : owner_(owner), action_(std::move(action)) {
  owner.add_timer(*this);
}

void Timer::set(double steps) { due_ = step_after(owner_, steps); }

void Timer::fire_if_due(long now) {
  if (now < due_) return;
  // Cancelled before the action runs, so that the action may set the timer again.
  cancel();
  action_();
}

bool Gate::is_open() const { return owner_.scene().now() >= opens_; }

void Gate::close_for(double steps) { opens_ = step_after(owner_, steps); }

bool Gate::pass(double steps) {
  if (!is_open()) return false;
  close_for(steps);
  return true;
}

bool Gate::pass_once() {
  if (!is_open()) return false;
  close();
  return true;
}

}  // namespace grimbolt

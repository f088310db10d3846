#include "world/effects/recoil.h"

#include <array>

namespace grimbolt {
namespace {

/// How much of the jolt shows in each step. It starts gently, while the flash is still at the
/// muzzle.
constexpr std::array strengths{0.4, 1.0, 0.8, 0.5, 0.3, 0.15};
constexpr double push = 2.5;
constexpr double tilt = 4;

}  // namespace

Pose Recoil::applied_to(Pose pose, long now) const {
  if (!kicked_ || now - *kicked_ >= std::ssize(strengths)) return pose;
  const double jolt = pose.scale.x * strengths.at(now - *kicked_);
  pose.at.x -= push * jolt;
  pose.angle += tilt * jolt;
  return pose;
}

}  // namespace grimbolt

/*
 * Keeps blood as a list of marks and paints them into a layer: paint() only records a mark at a
 * random place and picture, and the next draw() adds those that the layer does not hold yet.
 */
#include "world/effects/blood_controller.h"

#include "data/depths.h"

namespace grimbolt {
namespace {

constexpr int splat_pictures = 5;

}  // namespace

BloodController::BloodController() : Entity(own_kind) { depth = depths::blood; }

void BloodController::paint(const Splat& splat, Vec2 around) {
  const auto within = [this](double low, double high) -> double {
    return random().between(static_cast<int>(low), static_cast<int>(high));
  };
  const Box& spread = splat.spread;
  const Vec2 offset{within(spread.left, spread.right), within(spread.top, spread.bottom)};
  marks_.push_back({.pictures = splat.pictures,
                    .at = around + offset,
                    .frame = random().between(0, splat_pictures - 1)});
}

void BloodController::draw(Canvas& canvas) const {
  surface_blood_.show(canvas, Blend::normal, [&](bool blank) {
    // A blank target has lost what was painted before, so the count goes back to 0 and the whole
    // list is painted again.
    if (blank) painted_ = 0;
    for (; painted_ < marks_.size(); ++painted_) {
      const Mark& mark = marks_[painted_];
      canvas.sprite(mark.pictures, {.at = mark.at, .frame = mark.frame});
    }
  });
}

}  // namespace grimbolt

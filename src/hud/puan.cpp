#include "hud/puan.h"

#include <algorithm>
#include <array>

#include "hud/skor.h"
#include "world/tap_target.h"

namespace grimbolt {
namespace {

constexpr std::array<SpriteId, Puan::top_grade> sprites{"spr_puan_1"_sprite, "spr_puan_2"_sprite,
                                                        "spr_puan_3"_sprite, "spr_puan_4"_sprite};

constexpr int steps_before_fading = 600;
constexpr double fade_per_step = 0.03;
constexpr double fade_in_purse = 0.15;

/// A moving coin is hard to hit, so a finger may land a little beside it.
constexpr double finger_size = 64;

constexpr double drift_speed = 4;
constexpr double drift_slowing = 0.003;
constexpr double flight_speed = 35;
constexpr Vec2 steering_point{1227, 55};
/// It has arrived when its mask covers this. The mask must reach half a step of the flight to each
/// side, or the pick-up could hop to and fro over the purse for ever.
constexpr Vec2 arrival_point{1227, 50};

/// Where pick-ups drift while the hero is on one storey.
struct Band {
  Box targets;  ///< It sets out towards a point in here.
  Box limits;   ///< It stops once it is outside this.
};

constexpr double leftmost = 40;
constexpr double rightmost = 1240;

constexpr Box between_heights(double top, double bottom) {
  return {.left = leftmost, .top = top, .right = rightmost, .bottom = bottom};
}

constexpr PerStorey<Band> bands{
    .bottom = {.targets = between_heights(60, 660), .limits = between_heights(220, 660)},
    .middle = {.targets = between_heights(60, 490), .limits = between_heights(220, 490)},
    .top = {.targets = between_heights(300, 490), .limits = between_heights(view.top, 490)},
};

// The hero's y on the borders between the bands, which he passes in the lifts. Both tunnels lie in
// the middle band.
constexpr double lower_border = 500;
constexpr double upper_border = 280;

const Band& band_at(double hero_y) {
  if (hero_y > lower_border) return bands.bottom;
  return hero_y > upper_border ? bands.middle : bands.top;
}

}  // namespace

void drop_pick_up(const LevelEntity& dropper, int grade, Vec2 at) {
  const int boost = dropper.degisken().puan_arttir ? 1 : 0;
  dropper.scene().spawn<Puan>(at, std::min(grade + boost, Puan::top_grade));
}

void Puan::on_create() {
  depth = depths::pick_up;
  set_sprite(sprites.at(static_cast<std::size_t>(number() - 1)));
  fade_start_.set(steps_before_fading);

  const double hero_y = degisken().playery;
  if (hero_y == lower_border || hero_y == upper_border) return;
  const auto whole_between = [this](double low, double high) -> double {
    return random().between(static_cast<int>(low), static_cast<int>(high));
  };
  const Box& targets = band_at(hero_y).targets;
  head_for({whole_between(targets.left, targets.right), whole_between(targets.top, targets.bottom)},
           drift_speed);
}

Box Puan::tap_area() const { return finger_area(box(), finger_size); }

void Puan::on_tap() {
  if (degisken().bittibutton != Outcome::none) return;
  bas_ = true;
  play("snd_click"_sound);
}

void Puan::on_step() {
  if (alarm0_ && fade_by(fade_per_step)) {
    remove();
  } else if (bas_) {
    fly_to_purse();
  } else {
    drift();
  }
}

void Puan::drift() {
  if (motion.at_rest()) return;
  const double hero_y = degisken().playery;
  const bool strayed = hero_y != lower_border && distance(band_at(hero_y).limits, position) > 0;
  motion.set_speed(strayed ? 0 : motion.speed() - drift_slowing);
}

void Puan::fly_to_purse() {
  if (distance_to(arrival_point) > 0) {
    head_for(steering_point, flight_speed);
    return;
  }
  motion.set_speed(0);
  if (!fade_by(fade_in_purse)) return;
  Skor::of(scene()).earn(number());
  play("snd_collect"_sound);
  remove();
}

}  // namespace grimbolt

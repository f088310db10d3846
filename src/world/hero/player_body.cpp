/*
 * Carries out the hero's step and gives the state routines the small moves they are built from.
 * His sprite is the link between the parts: through needs_legs() it decides whether the distance
 * in `walked_` or the plain animation picks his frame. While he lives, on_step() runs the routine
 * of his state and refreshes the zone flags; otherwise die() leaves a fallen figure and a failed
 * outcome. Armour flags, bars and position go through the level's record, which other code shares.
 */
#include "world/hero/player_body.h"

#include <algorithm>
#include <cmath>

#include "world/building/asansor.h"
#include "world/building/savas.h"
#include "world/building/tunnel.h"
#include "world/hero/companions.h"
#include "world/hero/outfits.h"
#include "world/hero/walking.h"

namespace grimbolt {
namespace {

struct Pace {
  double speed;
  double frames_a_step;
};

constexpr Pace walking_pace{.speed = 1, .frames_a_step = 1};
constexpr Pace hurried_pace{.speed = 4, .frames_a_step = 3};

constexpr double stab_frames_a_step = 1;
constexpr double hurried_stab_frames_a_step = 2;

/// Where a charge leaves his hand, facing right.
constexpr Vec2 throwing_hand{15, -40};

/// The level is complete when he is left of and above this.
constexpr Vec2 exit_corner{175, 300};

}  // namespace

PlayerBody::PlayerBody(FightRoutines routines)
    : LevelEntity(kinds::player_body), routines_(routines) {}

bool PlayerBody::shows_stab() const { return stab_pose.includes(sprite()); }

// Stab and crawl pictures are whole figures; in any other sprite the frame follows his stride.
bool PlayerBody::needs_legs() const { return !shows_stab() && !crawl_pose.includes(sprite()); }

// The recoil is not included; draw() adds it on top.
Pose PlayerBody::seen() const {
  Pose seen = leap_.applied_to(pose(), scene().now());
  if (needs_legs()) seen.frame = footing_.applied_to(stride_frame(), scene().now());
  return seen;
}

// With 8 frames, 13.6 units walked round to 14 and give frame 14 % 8 = 6.
int PlayerBody::stride_frame() const {
  return static_cast<int>(std::lround(walked_)) % frame_count();
}

void PlayerBody::stand() {
  motion.set_speed(0);
  // Must come before `walked_` is cleared, or the footing would be told frame 0 and not the one he
  // stopped in.
  if (needs_legs()) footing_.stop(stride_frame(), frame_count(), scene().now());
  walked_ = 0;
  animation.hold(0);
}

void PlayerBody::walk() {
  const Pace& pace = degisken().yurume_ates ? hurried_pace : walking_pace;
  motion.set(pace.speed, direction_of(facing));
  animation.speed = pace.frames_a_step;
}

void PlayerBody::leap_to(Vec2 place, const LeapStyle& style) {
  // Leaping to where he already is leaves a leap under way untouched.
  if (place == position) return;
  // The way is taken from the old position, so it has to be worked out before `position` changes.
  leap_ = {.style = style, .way = place - position, .began = scene().now()};
  position = place;
}

void PlayerBody::hold_weapon() {
  Degisken& level = degisken();
  // `silah` is set first because it picks the row in the next line.
  level.silah = level.weapon_item;
  set_sprite((level.dual_silah ? two_gun_poses : one_gun_poses)[level.silah].worn(level));
}

void PlayerBody::show_stab() {
  animation.speed = degisken().yurume_ates ? hurried_stab_frames_a_step : stab_frames_a_step;
  set_sprite(stab_pose.worn(degisken()));
}

void PlayerBody::show_crawl() { set_sprite(crawl_pose.worn(degisken())); }

void PlayerBody::begin_stab() {
  state = State::stabbing;
  // Comes before the stab sprite: stand() hands his stride to the footing only while needs_legs()
  // holds, and its hold(0) would otherwise follow the speed that show_stab() sets.
  stand();
  show_stab();
}

void PlayerBody::throw_readied_charges() {
  const Vec2 hand = ahead(throwing_hand);
  // Reading a flag clears it, so each readied charge is thrown once. Both kinds may leave his hand
  // in the same step.
  if (std::exchange(degisken().dinamit_durumu, false)) scene().spawn(kinds::dynamite, hand);
  if (std::exchange(degisken().grenade_durumu, false)) scene().spawn(kinds::grenade, hand);
}

void PlayerBody::on_create() {
  depth = depths::hero;
  facing = Facing::left;
  hold_weapon();
  stand();
  scene().spawn<PlayerBacak>(position, *this);
  injuries_.watch();
}

void PlayerBody::on_step() {
  Degisken& level = degisken();
  if (level.hero_alive()) {
    run_state();
    update_zone_flags();
  } else {
    die();
  }
  // Counts distance and not direction, so walking left also moves the stride forward.
  walked_ += std::abs(motion.velocity().x);
  settle_bars();
  publish();
  if (position.x < exit_corner.x && position.y < exit_corner.y) {
    level.bittikare = level.bittibutton = Outcome::complete;
  }
}

void PlayerBody::run_state() {
  switch (state) {
    case State::walking: return normal(*this);
    case State::riding_lift: return asansor_ride(*this);
    case State::fighting: return routines_.gun_player(*this);
    case State::stabbing: return routines_.bicaklama(*this);
    case State::crawling: return surunme(*this);
  }
}

void PlayerBody::die() {
  Degisken& level = degisken();
  level.end_all_fights();
  emit(pt_dead, 1, position);
  scene().spawn<PlayerDie>(position, fall_pose.worn(level), dropped_guns[level.silah]);
  level.bittikare = level.bittibutton = Outcome::failed;
  remove();
}

void PlayerBody::settle_bars() {
  Degisken& level = degisken();
  // A helmet worn down to exactly 0 still takes one more hit; a vest does not.
  if (level.kaskbar < 0) level.kask = false;
  if (level.shieldbar <= 0) level.shield = false;
  level.player_life = std::min(level.player_life, full_life);
  level.shieldbar = std::clamp(level.shieldbar, 0, full_vest);
  // The bars are clamped after the flags are settled. A helmet bar of -5 first clears `kask` and
  // then becomes 0; clamped earlier, it would never be below 0 and the helmet would never go.
  level.kaskbar = std::clamp(level.kaskbar, 0, full_helmet);
}

void PlayerBody::update_zone_flags() {
  for (const Savas& trigger : scene().all<Savas>(kinds::savas)) {
    bool& fought = degisken().savas(trigger.number());
    // A zone already being fought in is looked at again even when he no longer touches its
    // trigger, so its flag can still fall.
    if (!fought && !overlaps(trigger)) continue;
    // This also ends a fight whose last enemy died on the knife.
    fought = trigger.has_enemies();
    if (fought) wake_mummies(trigger.number());
  }
}

// Runs in each step of a fight. The first mummy of the zone stands for them all: once it is
// visible, nothing is spawned again.
void PlayerBody::wake_mummies(int zone_number) {
  const Entity* first = scene().numbered(kinds::enemy_mummy, zone_number);
  if (first == nullptr || first->visible) return;
  scene().spawn(kinds::mummy_aktif, first->position);
  for (Entity& mummy : scene().all(kinds::enemy_mummy)) {
    if (mummy.number() == zone_number) mummy.visible = true;
  }
}

void PlayerBody::publish() {
  Degisken& level = degisken();
  level.playerx = position.x;
  level.playery = position.y;
  level.playerscale = facing;
  level.playeralpha = opacity;
}

}  // namespace grimbolt

#pragma once

#include "world/effects/footing.h"
#include "world/effects/recoil.h"
#include "world/hero/injuries.h"
#include "world/hero/leap.h"
#include "world/level_entity.h"

namespace grimbolt {

class PlayerBody;

/// The routines of the hero's fighting states. They belong to the combat, which hands them to him.
struct FightRoutines {
  void (*gun_player)(PlayerBody& hero);  ///< One step of the fight in his zone.
  void (*bicaklama)(PlayerBody& hero);   ///< One step of a stab.
};

/// The hero. He takes no input: in each step he runs the routine of his state, which may hand over
/// to another state for his next step. Then he settles his bars, raises the flag of the zone that
/// he stands in, publishes himself in the level's record and sees whether the level is over.
class PlayerBody final : public LevelEntity {
 public:
  enum class State { walking, riding_lift, fighting, stabbing, crawling };

  explicit PlayerBody(FightRoutines routines);

  /// Whether he shows a stab; soldiers and mummies are only hurt by the knife while he does.
  bool shows_stab() const;

  /// Whether his picture leaves out the legs, which are an entity of their own.
  bool needs_legs() const;

  /// Where and how he is seen, which trails his position during a leap and his frame as he stops.
  Pose seen() const;

  // What his routines are made of.
  void stand();
  /// Sets out the way he faces: briskly with the walk-and-fire item, else at his own pace.
  void walk();
  /// Puts him there at once; only his picture takes time over it.
  void leap_to(Vec2 place, const LeapStyle& style);
  /// Takes up the weapon whose item is in use, and shows it.
  void hold_weapon();
  void show_stab();
  void show_crawl();
  void begin_stab();
  void throw_readied_charges();

  using Entity::on_contact;
  using Entity::play;
  using Entity::random;

  State state = State::walking;
  int zone = 0;      ///< The zone that he fights in.
  Gate ates{*this};  ///< Between two shots.
  Recoil recoil;

 private:
  void on_create() override;
  void on_step() override;
  void draw(Canvas& canvas) const override {
    canvas.sprite(sprite(), recoil.applied_to(seen(), scene().now()));
  }

  /// His walk is drawn a frame to each unit walked, so that his feet grip in a hurry too.
  int stride_frame() const;

  void run_state();
  void die();
  void settle_bars();
  void update_zone_flags();
  void wake_mummies(int zone_number);
  void publish();

  FightRoutines routines_;
  Injuries injuries_{*this};
  Leap leap_;
  Footing footing_;
  double walked_ = 0;  ///< Since he last stood.
};

}  // namespace grimbolt

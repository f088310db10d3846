#pragma once

#include "enemies/vitals.h"
#include "world/effects/recoil.h"
#include "world/level_entity.h"

namespace grimbolt {

/// What all enemies share: a life that their table of hurts wears down, the clock bomb's mark, and
/// a death in the first step that finds the life spent. Nothing calls into an enemy; the rest of
/// the level knows one only by its existence, its mask and its sprite.
class Enemy : public LevelEntity {
 public:
  double life() const { return vitals_.life; }
  /// The way it moves, or last moved. Its picture may turn a step later.
  Facing heading() const;

  // For the parts that a kind is made of.
  using Entity::on_contact;
  using Entity::play;
  using Entity::random;

  Recoil recoil;  ///< Of what it fires or hurls.

 protected:
  Enemy(Kind kind, const Hurts& hurts, int number = 0);

  /// Takes its place and rolls what it keeps for life.
  virtual void arrive() = 0;
  /// One step of its life.
  virtual void act() = 0;
  /// Leaves what is left of it: a corpse, a blast, a cry.
  virtual void leave_remains() = 0;

  void die();
  void draw(Canvas& canvas) const override;

  Vitals& vitals() { return vitals_; }

  /// Faces that way and moves that way.
  void go(Facing way, double speed);
  void face_motion() { facing = heading(); }
  /// Changes to another action, from its first frame.
  void perform(SpriteId action);

 private:
  void on_create() final;
  void on_tap() final;
  void on_step() final;

  void carry_mark();

  Vitals vitals_;
  double mark_height_;
  Ref<> geri_;  ///< The countdown of the clock bomb that it is marked for.
  Timer mark_wears_off_{*this, [this] { vitals_.expose_to_clock_bomb(); }};
};

}  // namespace grimbolt

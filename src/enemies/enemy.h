#pragma once

#include "enemies/vitals.h"
#include "world/effects/footing.h"
#include "world/effects/recoil.h"
#include "world/level_entity.h"

namespace grimbolt {

/// A walk cycle whose drawn frame follows the way walked, so that the feet grip at any speed.
struct Gait {
  SpriteId cycle;
  double pace;  ///< How far a planted foot moves back in one frame.
};

/// What is drawn of an enemy, which need not be the sprite and the frame that the rules go by.
struct Look {
  /// Makes a figure of a man's height that many times as tall, with its soles where they are.
  void stretch(double factor);

  SpriteId sprite;
  Pose pose;
};

/// What all enemies share: a life that their table of hurts wears down, the clock bomb's mark, and
/// a death in the first step that finds the life spent. Nothing calls into an enemy; the rest of
/// the level knows one only by its existence, its mask and its sprite.
class Enemy : public LevelEntity {
 public:
  double life() const { return vitals_.life; }
  /// The way it moves, or last moved. Its picture may turn a step later.
  Facing heading() const;
  /// Its pose, with the frame that its feet have got to as it halts.
  Pose footed_pose() const;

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
  virtual Look look() const { return {.sprite = sprite(), .pose = footed_pose()}; }
  void draw(Canvas& canvas) const override;

  /// Its look in that gait while its sprite is `walk`, and its usual one in any other action.
  Look striding(SpriteId walk, const Gait& gait) const;

  Vitals& vitals() { return vitals_; }

  /// Faces that way and moves that way.
  void go(Facing way, double speed);
  /// Stands still, in the first frame of its walk.
  void halt();
  void face_motion() { facing = heading(); }
  /// Changes to another action, from its first frame.
  void perform(SpriteId action);

 private:
  void on_create() final;
  void on_tap() final;
  void on_step() final;

  void carry_mark();

  Vitals vitals_;
  Footing footing_;
  double walked_ = 0;
  double mark_height_;
  Ref<> geri_;  ///< The countdown of the clock bomb that it is marked for.
  Timer mark_wears_off_{*this, [this] { vitals_.expose_to_clock_bomb(); }};
};

}  // namespace grimbolt

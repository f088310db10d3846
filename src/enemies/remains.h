#pragma once

#include "data/lanes.h"
#include "world/level_entity.h"

// What the dead leave behind. It is all scenery: it hurts nobody and holds up no fight.

namespace grimbolt {

/// Which way remains face, and how they are layered among the living.
struct Lie {
  Facing facing = Facing::right;
  int depth = depths::enemy;
};

/// The depth of a corpse that goes by its own row, one depth to a row, and not by its owner's.
int corpse_depth(const Lane& lane, double y);

/// Anything that lies about for a time and then fades away.
class Remains : public LevelEntity {
 protected:
  Remains(Kind kind, SpriteId picture, int lasts, Lie lie);

  void on_create() override;
  void on_step() override;

  /// Runs in every step. By default it edges out of a closed door or a door post.
  virtual void settle();

 private:
  SpriteId picture_;
  int lasts_;
  Gate islem_{*this};  ///< Opens when the fade begins.
};

struct CorpseType {
  Kind kind;
  SoundId cry;
  int lasts = 300;  ///< Steps until it begins to fade.
};

/// A body: it cries out, plays its fall once and lies in the last frame.
class Corpse final : public Remains {
 public:
  Corpse(const CorpseType& type, SpriteId fall, Lie lie)
      : Remains(type.kind, fall, type.lasts, lie), cry_(type.cry) {}

 private:
  void on_create() override;
  void on_animation_end() override { animation.hold(frame_count() - 1); }

  SoundId cry_;
};

struct DebrisType {
  Kind kind;
  struct {
    double least;
    double most;
  } speed;
  struct {
    int least = 30;
    int most = 150;
  } direction;
  int lasts;  ///< Steps until it begins to fade.
};

/// A hat, a head or a stone: it flies up spinning, bounces on the walkway and comes to rest.
class Debris : public Remains {
 public:
  Debris(const DebrisType& type, SpriteId picture, Lie lie)
      : Remains(type.kind, picture, type.lasts, lie), type_(type) {}

 protected:
  void on_create() override;

 private:
  void on_step() override;

  void bounce(double loss);

  DebrisType type_;
  double spin_ = 0;
  double sinks_ = 0;  ///< How far into the walkway it gets, so that not all lie in one line.
};

}  // namespace grimbolt

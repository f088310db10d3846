#pragma once

#include <vector>

#include "runtime/core/random.h"
#include "runtime/graphics/canvas.h"

namespace grimbolt {

/// A value that each particle draws at its birth and that changes over its life.
struct Varying {
  double low = 0;
  double high = low;
  double growth = 0;  ///< Added in each step.
  double wiggle = 0;  ///< It swings by this much to either side of its running value.
};

/// What the particles of a burst look like and how they fly.
struct ParticleType {
  SpriteId picture;
  Varying size{.low = 1};
  Vec2 scale{1, 1};
  struct Tints {
    Colour birth = colours::white;
    Colour middle = birth;
    Colour death = middle;
  } tint;
  bool fades = false;  ///< From opaque at birth to clear at death.
  Varying speed;
  Varying direction;
  double gravity = 0;
  Varying orientation;
  bool along_motion = false;  ///< The orientation is added to the direction of flight.
  struct Life {
    int low = 1;
    int high = low;
  } life;
};

/// Sparks, smoke and debris. They are only seen: nothing in the game reads them.
class ParticleSystem {
 public:
  /// `type` must outlive the particles.
  void emit(const ParticleType& type, int count, Vec2 at, Random& random);
  void step();
  void draw(Canvas& canvas) const;

 private:
  struct Particle {
    const ParticleType* type;
    Vec2 at;
    double size;
    double speed;
    double direction;
    double orientation;
    int life;
    int phase;  ///< Keeps the particles of a burst from wiggling in time.
    int age = 0;

    double swing() const;
    void fly();
    Pose pose() const;
  };

  std::vector<Particle> particles_;
};

}  // namespace grimbolt

#pragma once

#include "enemies/choices.h"
#include "world/level_entity.h"

namespace grimbolt {

/// The angles, in degrees above the level, from which each shot picks its own. Putting out a lamp
/// makes the enemies under it aim worse.
struct Aim {
  Choices lit;
  Choices dark;
};

/// Whether a lamp hangs over any zone, up to that one, that is being fought.
bool fight_is_lit(const LevelEntity& shooter, int last_zone = boss_zone);

/// The direction that rises that many degrees toward that side.
constexpr double elevated(Facing side, double degrees) {
  return direction_of(side) + forward(side) * degrees;
}

/// An offset that is given for the right side, as it lies on that side.
constexpr Vec2 on_side(Facing side, Vec2 offset) { return {forward(side) * offset.x, offset.y}; }

/// Sends a shot on its way, turned the way it flies.
void launch(Entity& shot, double speed, double direction);

}  // namespace grimbolt

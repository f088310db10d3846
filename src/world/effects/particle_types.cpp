/*
 * Holds constant tables of how each kind of particle looks, moves and ages; an emitter names one
 * and the particle system reads it. The header declares them extern, and that is what lets
 * constexpr objects defined here be used elsewhere, so a new kind needs a declaration there too.
 * The four spark fans come from one function and differ in direction alone.
 */
#include "world/effects/particle_types.h"

namespace grimbolt {
namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour orange{255, 128, 0};
constexpr Colour yellow{255, 255, 0};
constexpr Colour pale_yellow{255, 255, 128};
constexpr Varying any_way{.low = 0, .high = 359};

// The fan is 120 degrees wide, 60 to either side of the given direction. At 5 to 7 pixels a step
// for 3 to 5 steps, a spark gets 15 to 35 pixels away.
constexpr ParticleType sparks(double towards) {
  constexpr double half_fan = 60;
  return {
      .picture = "spr_particle_spark"_sprite,
      .size = {.low = 0.1},
      .tint = {.birth = {255, 255, 159}},
      .speed = {.low = 5, .high = 7},
      .direction = {.low = towards - half_fan, .high = towards + half_fan},
      .along_motion = true,
      .life = {.low = 3, .high = 5},
  };
}

}  // namespace

// The flash hardly leaves the muzzle: at 0.5 a step, 5 steps carry it 2.5 pixels.
constexpr ParticleType pt_ates{
    .picture = "spr_particle_flash"_sprite,
    .size = {.low = 0.3, .high = 0.35, .wiggle = 0.1},
    .tint = {.birth = yellow},
    .speed = {.low = 0, .high = 0.5},
    .direction = any_way,
    .life = {.low = 5},
};

constexpr ParticleType pt_yer = sparks(direction::up);
constexpr ParticleType pt_yer2 = sparks(direction::down);
constexpr ParticleType pt_yer3 = sparks(direction::left);
constexpr ParticleType pt_yer4 = sparks(direction::right);

// Gravity takes 0.5 a step from the climb, so a bone thrown straight up at 5 turns after about 10
// steps and one thrown at 10 after about 20; those that live longer are seen to fall.
constexpr ParticleType pt_kemik{
    .picture = "spr_particle_bone"_sprite,
    .size = {.low = 0.6, .high = 1},
    .speed = {.low = 5, .high = 10},
    .direction = {.low = 45, .high = 135, .growth = 1, .wiggle = 1},
    .gravity = 0.5,
    .along_motion = true,
    .life = {.low = 10, .high = 25},
};

// Growth alone brings the slowest bandage, at 8, down by 0.2 a step to 0 at step 40, just when the
// longest life ends.
constexpr ParticleType pt_mummy{
    .picture = "spr_particle_bandage"_sprite,
    .size = {.low = 0.5, .high = 1},
    .speed = {.low = 8, .high = 11, .growth = -0.2},
    .direction = {.low = 30, .high = 150, .wiggle = 20},
    .gravity = 0.35,
    .orientation = {.low = 20, .high = 180, .wiggle = 10},
    .along_motion = true,
    .life = {.low = 30, .high = 40},
};

constexpr ParticleType pt_mummy_yak{
    .picture = "spr_particle_flake"_sprite,
    .size = {.low = 0.6, .high = 0.75},
    .scale = {1, 0.5},
    .tint = {.birth = colours::white, .middle = yellow, .death = red},
    .fades = true,
    .speed = {.low = 5, .high = 7, .wiggle = 5},
    .direction = {.low = 20, .high = 160, .wiggle = 20},
    .along_motion = true,
    .life = {.low = 15, .high = 20},
};

constexpr ParticleType pt_boss{
    .picture = "spr_particle_star"_sprite,
    .tint = {.birth = red, .middle = orange, .death = yellow},
    .speed = {.low = 5, .high = 7},
    .direction = any_way,
    .life = {.low = 10, .high = 20},
};

// The smoke swells as it thins: 0.01 a step over 30 to 60 steps takes it from 0.1 or 0.2 to
// between 0.4 and 0.8.
constexpr ParticleType pt_baz{
    .picture = "spr_particle_smoke"_sprite,
    .size = {.low = 0.1, .high = 0.2, .growth = 0.01},
    .tint = {.birth = {192, 192, 192}},
    .fades = true,
    .speed = {.low = 1, .growth = -0.03},
    .direction = {.low = direction::up},
    .gravity = 0.03,
    .life = {.low = 30, .high = 60},
};

// The range is the lower half circle, so shards drop from the start without any gravity.
constexpr ParticleType pt_drone{
    .picture = "spr_particle_shard"_sprite,
    .size = {.low = 0.4, .high = 0.5},
    .tint = {.birth = yellow, .middle = pale_yellow, .death = colours::white},
    .speed = {.low = 7, .high = 9},
    .direction = {.low = 180, .high = 359},
    .life = {.low = 7, .high = 10},
};

constexpr ParticleType pt_kor{
    .picture = "spr_particle_puff"_sprite,
    .size = {.low = 0.9, .high = 1, .growth = 0.01},
    .tint = {.birth = {214, 214, 214}},
    .fades = true,
    .speed = {.low = 1},
    .direction = {.low = direction::up},
    .life = {.low = 20, .high = 30},
};

constexpr ParticleType pt_golem{
    .picture = "spr_particle_stone"_sprite,
    .size = {.low = 0.1, .high = 0.3},
    .speed = {.low = 5, .high = 7},
    .direction = any_way,
    .gravity = 0.45,
    .along_motion = true,
    .life = {.low = 10, .high = 13},
};

constexpr ParticleType pt_dead{
    .picture = "spr_particle_puff"_sprite,
    .size = {.low = 0.5, .growth = 0.01},
    .fades = true,
    .speed = {.low = 2},
    .direction = {.low = direction::up, .wiggle = 20},
    .life = {.low = 20},
};

}  // namespace grimbolt

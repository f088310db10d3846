/*
 * Picks the door's frame in each step from who touches it, and latches acik once the fully open
 * frame shows. The creaks run apart from this, in contact handlers that share one gate.
 */
#include "world/building/kapi.h"

#include "world/building/scenery.h"

namespace grimbolt {
namespace {

constexpr int closed_frame = 0;
constexpr int ajar_frame = 6;
constexpr int open_frame = 7;

/// He stands in the doorway for the whole of a fight.
constexpr int silence_after_hero = 3500;
constexpr int silence_after_skeleton = 30;

}  // namespace

void Kapi::on_create() {
  set_sprite(SpriteId(themed("spr_kapi"_sprite, degisken().level)));
  animation.hold(closed_frame);
  depth = depths::fitting;
  facing = way_along(storey_at(position.y));
  on_contact(kinds::player_body, [this](Entity&) { creak(silence_after_hero); });
  on_contact(kinds::enemy_skeleton_1, [this](Entity&) { creak(silence_after_skeleton); });
}

void Kapi::on_step() {
  const bool hero_in_it = touches(kinds::player_body);
  if (!hero_in_it) {
    if (touches(kinds::enemy_skeleton_1)) {
      animation.frame = ajar_frame;
    } else if (!acik) {
      // If the hero backs out before frame 7, the door shuts and starts over at his next touch.
      animation.frame = closed_frame;
    }
  }

  // Tested first, so that a hero who stands in the open door does not set it moving again.
  if (animation.shown() == open_frame) {
    animation.speed = 0;
    acik = true;
  } else if (hero_in_it) {
    animation.speed = 1;
  }
}

void Kapi::creak(int silence) {
  if (ses_.pass(silence)) play("snd_door"_sound);
}

}  // namespace grimbolt

#pragma once

#include "frontend/common/music.h"
#include "frontend/progress/potions.h"

namespace grimbolt {

/// Every level starts with the music turned down to this, so that the fight is heard.
inline void turn_music_under_the_fight(const Globals& globals, Audio& audio) {
  constexpr MusicFade under_the_fight{.gain = 0.2, .milliseconds = 1000};
  if (globals.music) fade_music(audio, under_the_fight);
}

/// What the last tap before a level does: it spends the potion, and turns the music down.
inline void pay_for_level(Globals& globals, Audio& audio) {
  spend_potion(globals);
  turn_music_under_the_fight(globals, audio);
}

}  // namespace grimbolt

#pragma once

#include "frontend/common/music.h"
#include "frontend/progress/potions.h"

namespace grimbolt {

/// What the last tap before a level does: it spends the potion, and turns the music down so that
/// the fight is heard.
inline void pay_for_level(Globals& globals, Audio& audio) {
  constexpr MusicFade under_the_fight{.gain = 0.2, .milliseconds = 1000};
  spend_potion(globals);
  if (globals.music) fade_music(audio, under_the_fight);
}

}  // namespace grimbolt

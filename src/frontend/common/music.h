#pragma once

// The background music: one of two tracks, which the main menu starts and which then plays on
// through every scene. The other screens only fade it.

#include "data/globals.h"

namespace grimbolt {

class Audio;
class Random;

/// Starts one of the tracks at random, unless one is playing.
void start_music(Audio& audio, Random& random);
void stop_music(Audio& audio);

struct MusicFade {
  double gain;
  int milliseconds;
};

/// Fades whichever track is playing, if any.
void fade_music(Audio& audio, MusicFade fade);

inline bool music_is_heard(const Globals& globals) { return globals.music && globals.sound; }

}  // namespace grimbolt

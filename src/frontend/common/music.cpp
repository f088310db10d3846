/*
 * Starts, stops and fades the two tracks, asking the audio itself what is playing and keeping no
 * record.
 */
#include "frontend/common/music.h"

#include <algorithm>
#include <array>

#include "runtime/audio/audio.h"
#include "runtime/core/random.h"

namespace grimbolt {
namespace {

constexpr std::array tracks{"snd_music"_sound, "snd_music2"_sound};

}  // namespace

void start_music(Audio& audio, Random& random) {
  const auto plays = [&](SoundId track) { return audio.is_playing(track); };
  // Both tracks are asked before one is picked, so a second cannot start over the first.
  if (std::ranges::none_of(tracks, plays)) audio.loop(random.pick(tracks));
}

void stop_music(Audio& audio) {
  for (const SoundId track : tracks) audio.stop(track);
}

void fade_music(Audio& audio, MusicFade fade) {
  for (const SoundId track : tracks) {
    if (audio.is_playing(track)) audio.fade(track, fade.gain, fade.milliseconds);
  }
}

}  // namespace grimbolt

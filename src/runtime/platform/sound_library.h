#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/name.h"
#include "runtime/core/name_map.h"

namespace grimbolt {

/// Every baked sound, ready to play: the effects in memory, as the mono samples that they were
/// baked to, and the music opened for streaming. It needs SDL2_mixer's device to be open.
class SoundLibrary {
 public:
  struct CloseMusic {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  /// Either an effect, which has members, or a piece of music.
  struct Sound {
    int priority = 0;
    double seconds = 0;
    std::vector<std::vector<std::int16_t>> members;
    std::unique_ptr<Mix_Music, CloseMusic> music;
  };

  explicit SoundLibrary(const std::string& assets);

  /// Throws an `AssetError` for a name that was not baked.
  const Sound& operator[](SoundId name) const;

 private:
  std::string list_;
  NameMap<SoundId, Sound> sounds_;
};

}  // namespace grimbolt

#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/core/name.h"
#include "runtime/core/name_map.h"

namespace grimbolt {

/// Every baked sound, read and checked at the start and ready to play, the music opened for
/// streaming. It needs SDL2_mixer's device to be open.
class SoundLibrary {
 public:
  struct CloseMusic {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  /// Either an effect, which has members, or a piece of music.
  struct Sound {
    int priority = 0;
    double seconds = 0;
    /// The recordings of an effect, in memory from the start as the art is: a file read in the
    /// middle of a fight would hold a step up, and one spoilt since the start would be lost.
    std::vector<Samples> members;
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

#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/core/name.h"
#include "runtime/core/name_map.h"

namespace grimbolt {

/// Every baked sound, checked and ready to play, the music opened for streaming. It needs
/// SDL2_mixer's device to be open.
class SoundLibrary {
 public:
  struct CloseMusic {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  /// One recording of an effect. It is in memory only while it sounds: all of them together would
  /// take a tenth of the game's memory, and reading one again takes some microseconds.
  class Member {
   public:
    explicit Member(std::string path) : path_(std::move(path)) {}

    /// Null if the file has been spoilt since the start.
    Samples samples() const;

   private:
    std::string path_;
    mutable Samples::weak_type sounding_;
  };

  /// Either an effect, which has members, or a piece of music.
  struct Sound {
    int priority = 0;
    double seconds = 0;
    std::vector<Member> members;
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

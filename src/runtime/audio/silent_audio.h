#pragma once

#include "runtime/audio/audio.h"

namespace grimbolt {

/// The audio of a run without a device. Nothing is heard, so every sound and every fade is over at
/// once; but the music "plays" until it is stopped, and the game behaves as it does aloud.
class SilentAudio : public Audio {
 public:
  void play(SoundId /*sound*/, std::uint32_t /*roll*/) override {}
  void loop(SoundId music) override {
    music_ = music;
    music_gain_ = 1;
  }
  void stop(SoundId sound) override {
    if (is_playing(sound)) music_ = {};
  }
  bool is_playing(SoundId sound) const override { return music_ && sound == music_; }
  double seconds(SoundId /*sound*/) const override { return 0; }
  void fade(SoundId sound, double gain, int /*milliseconds*/) override {
    if (is_playing(sound)) music_gain_ = gain;
  }
  void set_master_gain(double gain) override { master_gain_ = gain; }
  void end_step() override {}

  /// The gain that a piece of music was last faded to; 0 unless it plays.
  double gain(SoundId music) const { return is_playing(music) ? music_gain_ : 0; }
  double master_gain() const { return master_gain_; }

 private:
  SoundId music_;
  double music_gain_ = 1;
  double master_gain_ = 1;
};

}  // namespace grimbolt

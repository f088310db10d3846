#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/core/name.h"

namespace grimbolt {

/// The mono samples of an effect, shared by the voices that sound it.
using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

/// A gain that moves evenly to its goal, one sample at a time.
class Fader {
 public:
  void fade(double goal, int milliseconds);
  /// The gain of the next sample.
  float next();
  /// Whether the gain has come to its goal.
  bool is_still() const { return samples_left_ == 0; }

 private:
  double goal_ = 1;
  double slope_ = 0;
  std::int64_t samples_left_ = 0;
};

/// Lays the sound effects over the music. It has a fixed number of voices, which go to the sounds
/// of the highest priority, and a limiter, so that no pile of sounds clips. It knows no device and
/// no thread.
class Mixer {
 public:
  static constexpr std::size_t voice_count = 32;
  /// No sample of the mix is greater than this.
  static constexpr float ceiling = 0.95F;

  /// Gives a voice to the samples. The sounds of a step begin together,
  /// at its end; copies of one sound would only be louder, so it is started once.
  void start(SoundId sound, const Samples& samples, int priority);
  void stop(SoundId sound);
  bool is_playing(SoundId sound) const;
  void fade(SoundId sound, double gain, int milliseconds);
  void fade_music(double gain, int milliseconds) { music_gain_.fade(gain, milliseconds); }
  bool music_is_faded() const { return music_gain_.is_still(); }
  void set_master_gain(double gain) { master_gain_ = static_cast<float>(gain); }
  void end_step();

  /// `stereo` comes with the music in it, interleaved, and leaves with the whole mix.
  void mix(std::span<float> stereo);

 private:
  struct Voice {
    SoundId sound;
    Samples samples;
    std::span<const std::int16_t> unplayed;
    int priority = 0;
    bool begun = false;
    Fader gain;

    void add_to(std::span<float> stereo);
  };

  /// Frees a voice if need be. False if every voice holds something that matters more.
  bool make_room(int priority);
  void limit(float& left, float& right);

  std::vector<Voice> voices_;  ///< The oldest first.
  Fader music_gain_;
  float master_gain_ = 1;
  float limiter_gain_ = 1;
};

}  // namespace grimbolt

#pragma once

#include <cstdint>

#include "runtime/core/name.h"

namespace grimbolt {

/// What the game sounds through. A sound's priority, and whether it is a set of several, are part
/// of its recipe; when the voices run out, the sound of the lowest priority gives way.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Plays a sound once. `roll` is a random number that picks the member of a set.
  virtual void play(SoundId sound, std::uint32_t roll) = 0;
  /// Plays a piece of music over and over, at full gain.
  virtual void loop(SoundId music) = 0;
  virtual void stop(SoundId sound) = 0;
  virtual bool is_playing(SoundId sound) const = 0;
  /// How long a sound lasts when it is played once; of a set, its longest member.
  virtual double seconds(SoundId sound) const = 0;
  /// Moves the gain of a playing sound evenly to `gain`.
  virtual void fade(SoundId sound, double gain, int milliseconds) = 0;
  /// Scales everything that is heard, the music too.
  virtual void set_master_gain(double gain) = 0;
  /// Called once after every step of the game.
  virtual void end_step() = 0;
};

}  // namespace grimbolt

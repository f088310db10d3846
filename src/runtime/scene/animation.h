#pragma once

namespace grimbolt {

/// Where an entity is in its sprite's frames.
struct Animation {
  double frame = 0;  ///< Runs on by fractions; the picture shown is its whole part.
  double speed = 1;  ///< Frames a step.

  int shown() const { return static_cast<int>(frame); }

  void hold(double at) {
    frame = at;
    speed = 0;
  }

  /// Moves on by one step in a sprite of that many frames. True if it ran off the end and wrapped.
  bool advance(int frames);
};

}  // namespace grimbolt

#pragma once

#include "bake/sound/samples.h"

namespace grimbolt::sound {

enum class Pass { low, band, high };

/// The sharpest that a filter can be without ringing at its cut-off.
inline constexpr double flat_resonance = 0.707;

/// A two-pole filter whose cut-off, in hertz, may sweep.
void filter(Signal& signal, Pass pass, const Curve& cutoff, double resonance = flat_resonance);

/// The echo of the place where a sound is made.
struct Room {
  double seconds = 0;  ///< Until the echo has died away.
  double gain = 0;     ///< Of the echo against the sound itself, in decibels.
};

void add_echo(Signal& signal, const Room& room);

}  // namespace grimbolt::sound

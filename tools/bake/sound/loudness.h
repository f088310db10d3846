#pragma once

#include "bake/sound/samples.h"

// Loudness is the power of a signal as the ear weighs it, in decibels below full scale.

namespace grimbolt::sound {

/// The loudness of an effect: that of its loudest fifth of a second.
double loudness_of_effect(const Signal& signal);
/// The loudness of interleaved stereo music, over all of it.
double loudness_of_music(const Signal& signal);

using Meter = double (*)(const Signal&);

/// Brings a signal to a loudness, and rounds off the peaks that would then be too high.
void set_loudness(Signal& signal, Meter meter, double loudness);

}  // namespace grimbolt::sound

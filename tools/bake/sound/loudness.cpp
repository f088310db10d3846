#include "bake/sound/loudness.h"

#include <algorithm>

#include "bake/sound/filters.h"

namespace grimbolt::sound {
namespace {

/// The ear adds up what it hears over about this long.
constexpr double listening_seconds = 0.2;
/// The ear, and a small loudspeaker, make little of deep bass...
constexpr double bass_hertz = 90;
/// ...and much of the treble, which counts about 4 dB more.
constexpr double treble_hertz = 1500;
constexpr double treble_lift = 0.6;

/// Peaks above the knee are bent so that none passes the ceiling.
constexpr float knee = 0.55F;
constexpr float ceiling = 0.86F;
/// Rounding the peaks takes some loudness away, which the next round gives back.
constexpr int levelling_rounds = 3;

Signal as_heard(Signal signal) {
  filter(signal, Pass::high, Curve(bass_hertz));
  Signal below_treble = signal;
  filter(below_treble, Pass::low, Curve(treble_hertz / flat_resonance));
  amplify(signal, 1 + treble_lift);
  mix_into(signal, below_treble, 0, -treble_lift);
  return signal;
}

/// The greatest mean power of any `window` samples in a row.
double greatest_power(const Signal& signal, std::size_t window) {
  double energy = 0;
  double greatest = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    energy += signal[i] * signal[i];
    if (i >= window) energy -= signal[i - window] * signal[i - window];
    greatest = std::max(greatest, energy);
  }
  return greatest / static_cast<double>(window);
}

double decibels_of_power(double power) { return 10 * std::log10(power); }

float rounded_off(float sample) {
  const float excess = std::abs(sample) - knee;
  if (excess <= 0) return sample;
  return std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

}  // namespace

double loudness_of_effect(const Signal& signal) {
  return decibels_of_power(greatest_power(as_heard(signal), samples_in(listening_seconds)));
}

double loudness_of_music(const Signal& signal) {
  const Signal middle = mono_of(signal);
  return decibels_of_power(greatest_power(as_heard(middle), middle.size()));
}

void set_loudness(Signal& signal, Meter meter, double loudness) {
  Signal unrounded = signal;
  for (int round = 0; round < levelling_rounds; ++round) {
    amplify(unrounded, from_decibels(loudness - meter(signal)));
    std::ranges::transform(unrounded, signal.begin(), rounded_off);
  }
}

}  // namespace grimbolt::sound

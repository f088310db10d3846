#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "runtime/audio/sound_list.h"

namespace grimbolt::sound {

/// Samples at `sample_rate`, with full scale at 1. Mono, unless it is said to be interleaved.
using Signal = std::vector<float>;

inline constexpr int stereo_channels = 2;
inline constexpr int semitones_in_octave = 12;
inline constexpr double full_turn = 2 * std::numbers::pi;

inline std::size_t samples_in(double seconds) { return std::lround(seconds * sample_rate); }
inline double seconds_of(std::size_t samples) { return static_cast<double>(samples) / sample_rate; }
inline double from_decibels(double decibels) { return std::pow(10, decibels / 20); }

/// How far through a signal a sample lies, from 0 to 1.
inline double progress(std::size_t index, const Signal& signal) {
  return static_cast<double>(index) / static_cast<double>(signal.size());
}

float peak_of(std::span<const float> signal);
/// The mean of the two sides of an interleaved signal.
Signal mono_of(const Signal& stereo);
void amplify(Signal& signal, double gain);
/// Brings the peak to 1. Silence stays silence.
void normalise(Signal& signal);
/// Adds `part` to `whole` from `start` on; `whole` grows to hold it.
void mix_into(Signal& whole, const Signal& part, std::size_t start, double gain);
/// Drops what comes before the first sample that reaches `share` of the peak.
void trim_start(Signal& signal, double share);
/// Drops what comes after the last sample that reaches `share` of the peak.
void trim_end(Signal& signal, double share);
void fade_in(Signal& signal, double seconds);
void fade_out(Signal& signal, double seconds);
/// Overdrives the signal: 1 rounds its peaks a little, 10 is a roar.
void saturate(Signal& signal, double drive);

/// A value that moves through its points, which are spread evenly over a sound.
class Curve {
 public:
  explicit Curve(double constant) : points_{constant} {}
  explicit Curve(std::vector<double> points) : points_(std::move(points)) {}

  double at(double progress) const;
  Curve times(double factor) const;

 private:
  std::vector<double> points_;
};

/// Random numbers that are the same in every bake, on every machine.
class Dice {
 public:
  explicit Dice(std::mt19937::result_type seed) : engine_(seed) {}

  /// From 0 to 1.
  double share() { return static_cast<double>(engine_()) / std::mt19937::max(); }
  /// From -1 to 1.
  double swing() { return 2 * share() - 1; }

 private:
  std::mt19937 engine_;
};

}  // namespace grimbolt::sound

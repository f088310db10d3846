/*
 * Reshapes signals, in place except for the mono mix, and reads the curves that steer a sound.
 * Levels are absolute values, and both trims measure their threshold against the signal's own
 * peak, so a quiet signal is cut at the same place as a loud copy of it. The two fades share one
 * ramp, run from opposite ends.
 */
#include "bake/sound/samples.h"

#include <algorithm>

namespace grimbolt::sound {
namespace {

auto reaches(double level) {
  return [level](float sample) { return std::abs(sample) >= level; };
}

/// Raises the gain from 0 over the first `count` samples that `sample` runs through.
void ramp_up(auto sample, std::size_t count) {
  // A count of 4 gives gains of 0, 0.25, 0.5 and 0.75; the sample after the ramp is the first at
  // full gain. A count of 0 skips the loop and with it the division.
  for (std::size_t i = 0; i < count; ++i, ++sample) {
    *sample *= static_cast<float>(i) / static_cast<float>(count);
  }
}

}  // namespace

float peak_of(std::span<const float> signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

Signal mono_of(const Signal& stereo) {
  Signal mono(stereo.size() / stereo_channels);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    mono[i] = (stereo[stereo_channels * i] + stereo[stereo_channels * i + 1]) / stereo_channels;
  }
  return mono;
}

void amplify(Signal& signal, double gain) {
  for (float& sample : signal) sample *= static_cast<float>(gain);
}

void normalise(Signal& signal) {
  if (const float peak = peak_of(signal); peak > 0) amplify(signal, 1 / peak);
}

void mix_into(Signal& whole, const Signal& part, std::size_t start, double gain) {
  // The growth is filled with zeros, so a start beyond the old end leaves silence between.
  whole.resize(std::max(whole.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) {
    whole[start + i] += part[i] * static_cast<float>(gain);
  }
}

void trim_start(Signal& signal, double share) {
  signal.erase(signal.begin(), std::ranges::find_if(signal, reaches(share * peak_of(signal))));
}

void trim_end(Signal& signal, double share) {
  // The base of a reverse iterator lies one past its sample, so the last loud one is kept. In
  // silence the threshold is 0, which the final sample meets, and nothing is dropped.
  const auto last = std::find_if(signal.rbegin(), signal.rend(), reaches(share * peak_of(signal)));
  signal.erase(last.base(), signal.end());
}

void fade_in(Signal& signal, double seconds) {
  ramp_up(signal.begin(), std::min(samples_in(seconds), signal.size()));
}

void fade_out(Signal& signal, double seconds) {
  // Running backwards puts gain 0 on the very last sample.
  ramp_up(signal.rbegin(), std::min(samples_in(seconds), signal.size()));
}

void saturate(Signal& signal, double drive) {
  // With the peak at 1 first, `drive` bends quiet and loud signals alike. The peak ends at
  // tanh(drive), about 0.76 for a drive of 1.
  normalise(signal);
  for (float& sample : signal) sample = std::tanh(sample * static_cast<float>(drive));
}

double Curve::at(double progress) const {
  // With points 0, 10, 20 and progress 0.75, the place is 1.5: halfway from the second point to
  // the third, so 15. A single point has no successor and is returned as it is.
  const double place = progress * static_cast<double>(points_.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  if (before + 1 >= points_.size()) return points_.back();
  return points_[before] +
         (points_[before + 1] - points_[before]) * (place - static_cast<double>(before));
}

Curve Curve::times(double factor) const {
  std::vector<double> scaled = points_;
  for (double& point : scaled) point *= factor;
  return Curve(std::move(scaled));
}

}  // namespace grimbolt::sound

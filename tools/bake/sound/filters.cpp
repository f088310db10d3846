#include "bake/sound/filters.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace grimbolt::sound {
namespace {

constexpr double highest_cutoff = 0.45 * sample_rate;
constexpr std::size_t samples_between_tunings = 16;

/// The round trips between the walls and the scatterings at them, in samples. They are primes, so
/// that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> round_trips{811, 947, 1093, 1259, 1427, 1609, 1811, 2027};
constexpr std::array<std::size_t, 4> scatterings{347, 223, 113, 59};
constexpr float scattered_share = 0.6F;
/// How much of the treble a wall swallows at each bounce.
constexpr float wall_softness = 0.45F;
constexpr double died_away_decibels = -60;
/// An echo of the bass would only be mud.
constexpr double lowest_echo_hertz = 160;

/// The signal as it comes back, again and again, from a wall `delay` samples away.
Signal bounce(const Signal& dry, std::size_t delay, double seconds) {
  const auto kept =
      static_cast<float>(from_decibels(died_away_decibels * seconds_of(delay) / seconds));
  Signal echo(dry.size());
  float dulled = 0;
  for (std::size_t i = delay; i < echo.size(); ++i) {
    dulled += (echo[i - delay] - dulled) * (1 - wall_softness);
    echo[i] = dry[i - delay] + dulled * kept;
  }
  return echo;
}

/// Smears each echo into many, without colouring it.
void scatter(Signal& signal, std::size_t delay) {
  Signal line(delay);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float delayed = line[i % delay];
    line[i % delay] = signal[i] + delayed * scattered_share;
    signal[i] = delayed - line[i % delay] * scattered_share;
  }
}

double passed(Pass pass, double low, double band, double high) {
  if (pass == Pass::low) return low;
  return pass == Pass::band ? band : high;
}

double energy_of(const Signal& signal) {
  return std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
}

}  // namespace

// A state-variable filter, which stays stable however fast it is swept.
void filter(Signal& signal, Pass pass, const Curve& cutoff, double resonance) {
  const double damping = 1 / resonance;
  double tuning = 0;
  double band_state = 0;
  double low_state = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i % samples_between_tunings == 0) {
      const double hertz = std::min(cutoff.at(progress(i, signal)), highest_cutoff);
      tuning = std::tan(std::numbers::pi * hertz / sample_rate);
    }
    const double high = (signal[i] - (damping + tuning) * band_state - low_state) /
                        (1 + tuning * (damping + tuning));
    const double band = band_state + tuning * high;
    const double low = low_state + tuning * band;
    band_state = band + tuning * high;
    low_state = low + tuning * band;
    signal[i] = static_cast<float>(passed(pass, low, band, high));
  }
}

void add_echo(Signal& signal, const Room& room) {
  signal.resize(signal.size() + samples_in(room.seconds));
  Signal echo;
  for (const std::size_t delay : round_trips) {
    mix_into(echo, bounce(signal, delay, room.seconds), 0, 1);
  }
  for (const std::size_t delay : scatterings) scatter(echo, delay);
  const double evened = std::sqrt(energy_of(signal) / energy_of(echo));
  filter(echo, Pass::high, Curve(lowest_echo_hertz));
  mix_into(signal, echo, 0, evened * from_decibels(room.gain));
}

}  // namespace grimbolt::sound

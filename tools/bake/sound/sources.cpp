#include "bake/sound/sources.h"

#include <algorithm>
#include <array>

namespace grimbolt::sound {
namespace {

constexpr int middle_c = 60;
/// A jittering pitch heads for a new random value this often.
constexpr std::size_t samples_between_jitters = 400;
/// How much sooner each higher partial of a ring dies.
constexpr double partial_damping = 2.2;
/// A grain loses this many nepers over its length.
constexpr double grain_damping = 5;
/// A recording begins where it first reaches this share of its peak.
constexpr double recording_onset = 0.03;

/// The widths of a voice's five resonances in hertz, and where the fixed upper two lie.
constexpr std::array formant_widths{120.0, 140.0, 200.0, 300.0, 400.0};
constexpr std::array upper_formants{3600.0, 4600.0};

double hertz_of(int key) {
  constexpr int concert_a = 69;
  constexpr double concert_hertz = 440;
  return concert_hertz * std::exp2(static_cast<double>(key - concert_a) / semitones_in_octave);
}

/// The pitch at every sample, with its vibrato and jitter.
Signal pitch_line(const Layer& layer, double factor, Dice& dice) {
  Signal line(samples_in(layer.seconds));
  double stray = 0;
  double stray_goal = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i % samples_between_jitters == 0) stray_goal = layer.jitter * dice.swing();
    stray += (stray_goal - stray) * 2 / samples_between_jitters;
    const double swing =
        layer.vibrato.depth * std::sin(full_turn * layer.vibrato.hertz * seconds_of(i));
    line[i] = static_cast<float>(factor * layer.pitch.at(progress(i, line)) * (1 + swing + stray));
  }
  return line;
}

/// Calls `wave(cycles, step)` for every sample: the cycles so far, and those of one sample.
Signal oscillate(const Signal& pitch, auto wave) {
  Signal signal(pitch.size());
  double cycles = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double step = static_cast<double>(pitch[i]) / sample_rate;
    signal[i] = static_cast<float>(wave(cycles, step));
    cycles += step;
  }
  return signal;
}

double sine(double cycles, double /*step*/) { return std::sin(full_turn * cycles); }

/// The jump is rounded over two samples, or its overtones would fold back as a whine.
double saw(double cycles, double step) {
  const double phase = cycles - std::floor(cycles);
  const double ramp = 2 * phase - 1;
  if (phase < step) return ramp + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
  return ramp;
}

double square(double cycles, double step) { return saw(cycles, step) - saw(cycles + 0.5, step); }

/// Something struck: its higher partials are weaker and die sooner.
Signal ring(const Signal& pitch, const std::vector<double>& partials, Dice& dice) {
  Signal signal(pitch.size());
  double rank = 0;
  for (const double partial : partials) {
    const double start = dice.share();
    const Signal tone = oscillate(pitch, [&](double cycles, double step) {
      const bool can_be_sampled = step * partial < 0.5;
      return can_be_sampled ? sine(start + cycles * partial, step) : 0;
    });
    for (std::size_t i = 0; i < signal.size(); ++i) {
      const double left = std::exp(-partial_damping * rank * progress(i, signal));
      signal[i] += static_cast<float>(tone[i] * left / std::sqrt(rank + 1));
    }
    ++rank;
  }
  return signal;
}

Signal grains(const Signal& pitch, const Shower& shower, Dice& dice) {
  Signal signal(pitch.size());
  Signal grain(samples_in(shower.seconds));
  for (std::size_t start = 0; start < pitch.size(); ++start) {
    const double chance = shower.rate.at(progress(start, pitch)) / sample_rate;
    if (start > 0 && dice.share() > chance) continue;
    const double hertz = pitch[start] * std::exp2(shower.spread * dice.swing());
    for (std::size_t i = 0; i < grain.size(); ++i) {
      grain[i] = static_cast<float>(std::sin(full_turn * hertz * seconds_of(i)) *
                                    std::exp(-grain_damping * progress(i, grain)));
    }
    mix_into(signal, grain, start, dice.swing());
  }
  signal.resize(pitch.size());
  return signal;
}

/// One resonance of the throat and mouth. It leaves the bass as it is.
void resonate(Signal& signal, const Curve& hertz, double width) {
  const double radius = std::exp(-std::numbers::pi * width / sample_rate);
  double last = 0;
  double before_last = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double angle = full_turn * hertz.at(progress(i, signal)) / sample_rate;
    const double pull = 2 * radius * std::cos(angle);
    const double next =
        (1 - pull + radius * radius) * signal[i] + pull * last - radius * radius * before_last;
    before_last = std::exchange(last, next);
    signal[i] = static_cast<float>(next);
  }
}

/// The pulses of a throat, with breath between them, through the resonances of a mouth.
Signal voice(const Signal& pitch, const Mouth& mouth, Dice& dice) {
  Signal signal = oscillate(pitch, [&](double cycles, double step) {
    const double strength = 1 - mouth.growl * (1 + sine(cycles / 2 + 0.25, step)) / 2;
    const double pulse = saw(cycles, step);
    return strength * (pulse + mouth.breath * dice.swing() * (1 + pulse / 2));
  });
  std::vector<Curve> formants = mouth.formants;
  for (const double hertz : upper_formants) formants.emplace_back(hertz);
  for (std::size_t i = 0; i < formants.size(); ++i) {
    resonate(signal, formants[i], formant_widths.at(i));
  }
  return signal;
}

/// A recording, played at the speed that `speed` gives for every sample.
Signal sample(const Signal& speed, Patch patch, int key, Sampler& sampler) {
  Signal recording = sampler.note(patch, key, seconds_of(speed.size()) * std::ranges::max(speed));
  trim_start(recording, recording_onset);
  return oscillate(speed, [&](double cycles, double /*step*/) {
    const double place = cycles * sample_rate;
    const auto before = static_cast<std::size_t>(place);
    if (before + 1 >= recording.size()) return 0.0;
    return std::lerp(double{recording[before]}, double{recording[before + 1]},
                     place - std::floor(place));
  });
}

}  // namespace

Signal sound_source(const Layer& layer, const Strike& strike, Dice& dice, Sampler& sampler) {
  const bool tuned_here = strike.key && layer.source != Source::sample;
  const Signal pitch = pitch_line(layer, tuned_here ? hertz_of(*strike.key) : 1, dice);
  switch (layer.source) {
    case Source::noise:
      return oscillate(pitch, [&](double /*cycles*/, double /*step*/) { return dice.swing(); });
    case Source::sine: return oscillate(pitch, sine);
    case Source::square: return oscillate(pitch, square);
    case Source::saw: return oscillate(pitch, saw);
    case Source::ring: return ring(pitch, layer.partials, dice);
    case Source::grains: return grains(pitch, layer.shower, dice);
    case Source::voice: return voice(pitch, layer.mouth, dice);
    case Source::sample: return sample(pitch, layer.patch, strike.key.value_or(middle_c), sampler);
  }
  return {};
}

}  // namespace grimbolt::sound

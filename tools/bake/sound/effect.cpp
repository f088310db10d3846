#include "bake/sound/effect.h"

#include <stdexcept>

#include "bake/sound/loudness.h"
#include "bake/sound/sources.h"
#include "runtime/core/name.h"

namespace grimbolt::sound {
namespace {

/// The last share of a layer, over which it is faded out.
constexpr double release_share = 0.2;
/// What is lower than this would only take up headroom.
constexpr double lowest_hertz = 35;
/// A sound is cut to what lies between these shares of its peak.
constexpr double audible_start = 0.03;
constexpr double audible_end = 0.003;
constexpr double opening_seconds = 0.0002;
constexpr double closing_seconds = 0.02;

void apply_filters(Signal& signal, const Layer& layer) {
  if (layer.highpass) filter(signal, Pass::high, *layer.highpass);
  if (layer.bandpass) filter(signal, Pass::band, *layer.bandpass, layer.resonance);
  if (layer.lowpass) filter(signal, Pass::low, *layer.lowpass, layer.resonance);
  if (layer.drive) saturate(signal, *layer.drive);
}

void apply_envelope(Signal& signal, const Layer& layer) {
  const double kept_each_sample = from_decibels(-layer.fall / static_cast<double>(signal.size()));
  double fallen = 1;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double dip = (1 - std::cos(full_turn * layer.tremolo.hertz * seconds_of(i))) / 2;
    signal[i] *= static_cast<float>(fallen * layer.envelope.at(progress(i, signal)) *
                                    (1 - layer.tremolo.depth * dip));
    fallen *= kept_each_sample;
  }
  fade_in(signal, layer.attack);
  fade_out(signal, layer.seconds * release_share);
}

/// Every strike is brought to full scale first, so that a layer's gain means the same whatever
/// its source and filters.
void add_layer(Signal& mix, const Layer& layer, Dice& dice, Sampler& sampler) {
  const double last = std::max(1.0, static_cast<double>(layer.strikes.size() - 1));
  double count = 0;
  for (const Strike& strike : layer.strikes) {
    Signal signal = sound_source(layer, strike, dice, sampler);
    apply_filters(signal, layer);
    apply_envelope(signal, layer);
    normalise(signal);
    mix_into(mix, signal, samples_in(strike.at), from_decibels(layer.gain.at(count++ / last)));
  }
}

void finish(Signal& mix, const Recipe& recipe) {
  if (recipe.drive) saturate(mix, *recipe.drive);
  if (recipe.room) add_echo(mix, *recipe.room);
  filter(mix, Pass::high, Curve(lowest_hertz));
  if (!std::isfinite(loudness_of_effect(mix))) throw std::runtime_error("it makes no sound");
  trim_start(mix, audible_start);
  trim_end(mix, audible_end);
  fade_in(mix, opening_seconds);
  fade_out(mix, closing_seconds);
  set_loudness(mix, loudness_of_effect, recipe.loudness);
}

}  // namespace

std::vector<Signal> render_effect(std::string_view name, const Recipe& recipe, Sampler& sampler) {
  Dice dice(SoundId(name).hash());
  std::vector<Signal> members;
  for (const std::vector<Layer>& layers : recipe.members) {
    Signal& mix = members.emplace_back();
    for (const Layer& layer : layers) add_layer(mix, layer, dice, sampler);
    finish(mix, recipe);
  }
  return members;
}

}  // namespace grimbolt::sound

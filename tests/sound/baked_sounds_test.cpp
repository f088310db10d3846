/*
 * Measures the baked recordings themselves, without a mixer: effects for their start, end, peak
 * and variety, music for its seam, and rapid fire for its loudness against a pick-up. The two
 * helpers compare the shapes of signals and build a second of repeated sound.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "bake/sound/loudness.h"
#include "sound/baked.h"

namespace grimbolt {
namespace {

using namespace sound;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// 1 for two signals of one shape, 0 for two that have nothing in common.
double likeness(const Signal& a, const Signal& b) {
  // The longer signal is cut to the length of the shorter. Dividing by both energies takes
  // loudness out, and the absolute value makes an inverted copy count as the same shape.
  const auto dot = [length = std::min(a.size(), b.size())](const Signal& x, const Signal& y) {
    return std::inner_product(x.data(), x.data() + length, y.data(), 0.0);
  };
  return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

/// A second of a sound that is played every so many steps.
Signal burst(SoundId name, int steps_apart) {
  constexpr int steps = 30;
  const Signal one = baked(name);
  Signal all;
  for (int step = 0; step < steps; step += steps_apart) {
    // With steps 2 apart, 15 copies start within the second. Each keeps its full length, so their
    // tails overlap.
    mix_into(all, one, step * sample_rate / steps, 1);
  }
  return all;
}

TEST(BakedSounds, EveryEffectStartsAtOnceEndsSoftlyAndDiffersFromTheRestOfItsSet) {
  for (const ListedSound& listed : baked_sounds()) {
    if (listed.is_music) continue;
    std::vector<Signal> earlier;
    for (const std::string& file : listed.files) {
      SCOPED_TRACE(file);
      const Signal samples = baked_file(file).samples;
      const float peak = peak_of(samples);
      EXPECT_THAT(peak, AllOf(Ge(0.1), Le(0.95)));
      // Within 15 milliseconds the effect must exceed a tenth of its peak, and its last
      // millisecond must be nearly silent, or it would end in a click.
      EXPECT_GT(peak_of(std::span(samples).first(samples_in(0.015))), peak / 10);
      EXPECT_LT(peak_of(std::span(samples).last(samples_in(0.001))), 0.003);
      // Comparing with the earlier members alone still covers every pair once.
      for (const Signal& other : earlier) EXPECT_LT(likeness(samples, other), 0.8);
      earlier.push_back(samples);
    }
  }
}

TEST(BakedSounds, TheMusicLastsAMinuteAndLoopsWithoutAClickOrAGap) {
  for (const SoundId name : {"snd_music"_sound, "snd_music2"_sound}) {
    SCOPED_TRACE(name.text());
    const Signal stereo = baked(name);
    EXPECT_GE(seconds_of(stereo.size() / 2), 60);
    EXPECT_THAT(peak_of(stereo), AllOf(Ge(0.1), Le(0.95)));

    // The last notes ring on over the seam, which is no greater a jump than the music makes.
    const std::size_t moment = 2 * samples_in(0.002);
    const auto ending = std::span(stereo).last(moment);
    EXPECT_GT(peak_of(std::span(stereo).first(moment)), peak_of(ending) / 4);
    float usual_jump = 0;
    // The samples are interleaved, so the previous one of the same channel is two back.
    for (std::size_t i = 2; i < moment; ++i) {
      usual_jump = std::max(usual_jump, std::abs(ending[i] - ending[i - 2]));
    }
    // The last left sample is at moment - 2 and the last right one at moment - 1. Each is compared
    // with the first of its channel, which follows it when the music loops.
    EXPECT_LT(std::abs(stereo[0] - ending[moment - 2]), 2 * usual_jump);
    EXPECT_LT(std::abs(stereo[1] - ending[moment - 1]), 2 * usual_jump);
  }
}

TEST(BakedSounds, NothingThatRattlesOnDrownsAPickUp) {
  const struct {
    SoundId sound;
    int steps_apart;
  } cases[] = {{"snd_minigun_shot"_sound, 2}, {"snd_ak47_shot"_sound, 3},
               {"snd_uzi_shot"_sound, 5},     {"snd_bullet_impact"_sound, 1},
               {"snd_bullet_hit"_sound, 2},   {"snd_point"_sound, 1}};
  const double pick_up = loudness_of_effect(baked("snd_collect"_sound));
  for (const auto& [name, steps_apart] : cases) {
    EXPECT_LT(loudness_of_effect(burst(name, steps_apart)), pick_up) << name.text();
  }
}

}  // namespace
}  // namespace grimbolt

/*
 * Starts sounds on a mixer, mixes a stretch of stereo and checks its last sample, or asks which
 * sounds still play. The fixture's after() ends the step before it mixes, so starts made between
 * two calls belong to one step. The seconds mixed add up over a test, so each check goes on from
 * where the one before it stopped.
 */
#include "runtime/audio/mixer.h"

#include <gmock/gmock.h>

#include "runtime/audio/sound_list.h"

namespace grimbolt {
namespace {

constexpr SoundId shot("shot");
constexpr SoundId coin("coin");

struct MixerTest : testing::Test {
  /// The last sample of so much of the mix, over music that stands at `music`.
  float after(double seconds, float music = 0) {
    mixer.end_step();
    // Two floats for each moment, already holding the music, which mix() scales and adds the
    // effects to in place.
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * sample_rate), music);
    mixer.mix(stereo);
    return stereo.back();
  }

  /// A second at a quarter of full scale.
  const Samples tone = std::make_shared<std::vector<std::int16_t>>(sample_rate, 8192);
  Mixer mixer;
};

TEST_F(MixerTest, CopiesOfOneStepAreHeardOnceAndLaterOnesOverlap) {
  mixer.start(shot, tone, 100);
  mixer.start(shot, tone, 100);
  // One copy gives 8192 / 32768 = 0.25. The copy started here, at 0.5 s, overlaps the first until
  // 1 s and ends at 1.5 s, so the later checks fall at 0.75, 1.25 and 1.75 s.
  EXPECT_FLOAT_EQ(after(0.5), 0.25);
  mixer.start(shot, tone, 100);
  EXPECT_FLOAT_EQ(after(0.25), 0.5);
  EXPECT_FLOAT_EQ(after(0.5), 0.25);
  EXPECT_FLOAT_EQ(after(0.5), 0);
  EXPECT_FALSE(mixer.is_playing(shot));
}

TEST_F(MixerTest, WhenVoicesRunOutTheOldestOfTheLowestPriorityGivesWay) {
  constexpr SoundId old_bark("old bark");
  constexpr SoundId new_bark("new bark");
  constexpr SoundId chip("chip");
  // Leaves two voices free for the barks. Each shot gets a step of its own, or the copies would be
  // merged into one.
  for (std::size_t voice = 2; voice < Mixer::voice_count; ++voice) {
    mixer.start(shot, tone, 100);
    mixer.end_step();
  }
  mixer.start(old_bark, tone, 96);
  mixer.start(new_bark, tone, 96);

  mixer.start(chip, tone, 95);
  EXPECT_FALSE(mixer.is_playing(chip));
  EXPECT_TRUE(mixer.is_playing(old_bark));

  mixer.start(coin, tone, 102);
  EXPECT_TRUE(mixer.is_playing(coin));
  EXPECT_FALSE(mixer.is_playing(old_bark));
  EXPECT_TRUE(mixer.is_playing(new_bark));
}

TEST_F(MixerTest, AFadeTakesOverFromWhereTheLastOneHadGot) {
  mixer.fade_music(0, 1000);
  EXPECT_NEAR(after(0.5, 0.8), 0.4, 1e-3);
  mixer.fade_music(1, 500);
  // The fade down had reached 0.5, so halfway up to 1 the gain is 0.75, and 0.75 * 0.8 = 0.6.
  EXPECT_NEAR(after(0.25, 0.8), 0.6, 1e-3);
  EXPECT_NEAR(after(1, 0.8), 0.8, 1e-3);
}

TEST_F(MixerTest, AnEffectIsFadedAndStoppedByItself) {
  mixer.start(shot, tone, 100);
  mixer.start(coin, tone, 100);
  mixer.fade(shot, 0.2, 100);
  EXPECT_FLOAT_EQ(after(0.2, 0.1), 0.1 + 0.05 + 0.25);
  mixer.stop(coin);
  EXPECT_FLOAT_EQ(after(0.2, 0.1), 0.1 + 0.05);
}

TEST_F(MixerTest, TheLimiterHoldsAPeakDownAndThenLetsGo) {
  mixer.start(shot, tone, 100);
  // Tone and music add up to 1.15. The tone lasts just this one second, so the next call hears the
  // music alone.
  EXPECT_NEAR(after(1, 0.9), Mixer::ceiling, 1e-3);
  EXPECT_NEAR(after(1, 0.9), 0.9, 1e-3);
}

}  // namespace
}  // namespace grimbolt

/*
 * Runs the real mixer into a capture file and compares the samples with the baked recordings. A
 * test opens the audio, gives it commands, and calls listen() to end the step and wait for the
 * file to grow. It then calls heard() or music_gains(), which close the device, so no command may
 * follow them.
 */
#include <SDL_stdinc.h>
#include <gmock/gmock.h>

#include <thread>

#include "runtime/core/asset_error.h"
#include "runtime/platform/mixer_audio.h"
#include "sound/baked.h"
#include "support/eventually.h"
#include "support/scratch_folder.h"

namespace grimbolt {
namespace {

using namespace sound;

constexpr SoundId music = "snd_music"_sound;

/// The real audio, on SDL's disk driver, which writes to a file what a loudspeaker would be given.
struct AudioDeviceTest : testing::Test {
  AudioDeviceTest() {
    // SDL reads these when the device opens, so they are set before a test calls open_audio. A
    // delay of 0 lets the driver write without waiting, and a test need not last as long as its
    // sounds.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
  }

  /// Ends the step and lets the device play so much more.
  void listen(double seconds) {
    audio->end_step();
    constexpr double unwritten_seconds = 0.1;
    // Two channels of floats. The extra tenth of a second allows for sound that is mixed but not
    // yet in the file.
    const std::size_t bytes = 2 * sizeof(float) * samples_in(seconds + unwritten_seconds);
    const std::size_t goal = file_size(capture) + bytes;
    // A failure here leaves only listen(); the test that called it goes on.
    ASSERT_TRUE(eventually([&] { return file_size(capture) >= goal; }))
        << "the device stopped playing";
  }

  /// Closes the device. All that it played from the first sound on, interleaved.
  Signal heard() {
    // Closing comes first, so that the file is complete when its size is taken.
    audio.reset();
    Signal stereo(file_size(capture) / sizeof(float));
    std::ifstream(capture, std::ios::binary)
        .read(reinterpret_cast<char*>(stereo.data()), std::ssize(stereo) * sizeof(float));
    const auto first = std::ranges::find_if(stereo, [](float sample) { return sample != 0; });
    // The cut falls on a left sample, or the channels would swap: if the first sound is at index
    // 7, six samples go. In complete silence everything goes and the result is empty.
    stereo.erase(stereo.begin(), first - (first - stereo.begin()) % 2);
    return stereo;
  }

  /// The gain at which the looping music is heard, in each hundredth of a second.
  std::vector<double> music_gains() {
    const Signal played = heard();
    const Signal original = baked(music);
    const std::size_t window = 2 * samples_in(0.01);
    std::vector<double> gains;
    for (std::size_t start = 0; start + window < played.size(); start += window) {
      double shared = 0;
      double whole = 0;
      for (std::size_t i = start; i < start + window; ++i) {
        const double expected = original[i % original.size()];
        // Dividing the summed products by the original's own energy gives the gain: music played
        // at a fifth yields 0.2. This holds only while both signals are in step, so the first
        // sound in the file must be the start of the music.
        shared += played[i] * expected;
        whole += expected * expected;
      }
      gains.push_back(shared / whole);
    }
    return gains;
  }

  // The folder is declared first, as the path needs it. The audio comes last and so is destroyed
  // first, which closes the file before its folder goes.
  ScratchFolder folder;
  const std::filesystem::path capture = folder.path() / "capture.raw";
  std::unique_ptr<Audio> audio;
};

TEST_F(AudioDeviceTest, FifteenCopiesInOneStepSoundLikeTheOneMemberThatTheRollPicked) {
  audio = open_audio(BAKED_ASSETS);
  // The roll 3002 picks member 2, counted from 0. Copies that added up would have a higher peak
  // than that member alone.
  for (int copy = 0; copy < 15; ++copy) audio->play("snd_shotgun_shot"_sound, 3 * 1000 + 2);
  listen(audio->seconds("snd_shotgun_shot"_sound));
  EXPECT_FALSE(audio->is_playing("snd_shotgun_shot"_sound));
  EXPECT_FLOAT_EQ(peak_of(heard()), peak_of(baked("snd_shotgun_shot"_sound, 2)));
}

TEST_F(AudioDeviceTest, EverySoundAtOnceDoesNotClip) {
  audio = open_audio(BAKED_ASSETS);
  audio->loop(music);
  for (const ListedSound& listed : baked_sounds()) audio->play(SoundId(listed.name), 0);
  listen(2);
  // The peak must also reach 0.95, which shows that the mix was loud enough to need holding down.
  EXPECT_NEAR(peak_of(heard()), 0.95, 0.001);
}

TEST_F(AudioDeviceTest, MusicFadesEvenlyToAGainAndKeepsItRoundTheLoop) {
  audio = open_audio(BAKED_ASSETS);
  audio->loop(music);
  listen(0.5);
  // Fading a sound that is not playing must leave the music as it is.
  audio->fade("snd_music2"_sound, 0, 0);
  audio->fade(music, 0.2, 1000);
  const double round = audio->seconds(music);
  // Long enough for the fade of one second and a whole round of the loop after it.
  listen(round + 2);

  const std::vector<double> gains = music_gains();
  const auto fading = std::ranges::find_if(gains, [](double gain) { return gain < 0.995; });
  ASSERT_GE(fading - gains.begin(), 50);
  // The span below needs this many windows: 100 for the fade, 2 to spare and one round of the
  // loop.
  ASSERT_GT(gains.end() - fading, 102 + 100 * round);
  // From 1 to 0.2 in 100 windows, a quarter of the way is 1 - 0.8 / 4 = 0.8 and half of it is 0.6.
  EXPECT_NEAR(fading[25], 0.8, 0.02);
  EXPECT_NEAR(fading[50], 0.6, 0.02);
  const auto [least, most] = std::ranges::minmax(std::span(fading + 102, std::lround(100 * round)));
  EXPECT_NEAR(least, 0.2, 0.005);
  EXPECT_NEAR(most, 0.2, 0.005);
}

TEST_F(AudioDeviceTest, NothingIsHeardOfAStepThatTurnsTheSoundOff) {
  audio = open_audio(BAKED_ASSETS);
  audio->loop(music);
  audio->play("snd_click"_sound, 0);
  // The step has not ended, so nothing started in it may reach the file, however long the device
  // runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));  // The device runs on meanwhile.
  audio->set_master_gain(0);
  listen(1);
  EXPECT_TRUE(audio->is_playing(music));
  EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(AudioDeviceTest, StoppedMusicFallsSilentAndStartsAgainAtFullGain) {
  audio = open_audio(BAKED_ASSETS);
  audio->loop(music);
  // Silencing the first start makes the restarted music the first sound in the file, which
  // music_gains() needs to line the two up.
  audio->fade(music, 0, 0);
  listen(0.1);
  audio->stop(music);
  audio->loop(music);
  listen(1);
  audio->stop(music);
  EXPECT_FALSE(audio->is_playing(music));
  listen(1);

  const std::vector<double> gains = music_gains();
  EXPECT_NEAR(gains.at(50), 1, 0.005);
  EXPECT_EQ(gains.back(), 0);
}

TEST_F(AudioDeviceTest, StoppedMusicFadesOutRatherThanStopsMidWave) {
  audio = open_audio(BAKED_ASSETS);
  audio->loop(music);
  listen(1);
  audio->stop(music);
  EXPECT_FALSE(audio->is_playing(music));
  listen(0.5);

  const std::vector<double> gains = music_gains();
  const auto falling = [](double gain) { return gain > 0.05 && gain < 0.95; };
  // A sudden cut would leave at most one window with a gain in between. Three mean a fade of some
  // hundredths of a second, although is_playing() is false at once.
  EXPECT_GE(std::ranges::count_if(gains, falling), 3);
  EXPECT_EQ(gains.back(), 0);
}

TEST_F(AudioDeviceTest, WithoutADeviceTheMusicPlaysUnheard) {
  // This replaces the driver set by the fixture; the audio must still open and keep track of its
  // music.
  SDL_setenv("SDL_AUDIODRIVER", "none at all", 1);
  audio = open_audio(BAKED_ASSETS);
  audio->play("snd_click"_sound, 0);
  audio->loop(music);
  EXPECT_TRUE(audio->is_playing(music));
}

TEST_F(AudioDeviceTest, AnEffectIsHeldFromTheStartSoAFileSpoiltSinceStillSounds) {
  constexpr SoundId shot = "snd_shotgun_shot"_sound;
  const std::vector<ListedSound> sounds = baked_sounds();
  const std::string file = std::ranges::find(sounds, shot.text(), &ListedSound::name)->files[0];
  std::filesystem::copy_file(BAKED_ASSETS "/" + file, folder.path() / "shot.wav");
  folder.write("sounds.txt", std::string(shot.text()) + " 100 shot.wav");
  audio = open_audio(folder.path());

  // The file is overwritten after opening, so a mixer that read it only when playing would fail
  // here.
  folder.write("shot.wav", "spoilt");
  audio->play(shot, 0);
  listen(audio->seconds(shot));
  EXPECT_FLOAT_EQ(peak_of(heard()), peak_of(baked(shot)));
}

TEST_F(AudioDeviceTest, AMissingOrMalformedSoundIsToldAtTheStart) {
  std::ifstream whole(BAKED_ASSETS "/" + baked_sounds().back().files.front(), std::ios::binary);
  // The first 100 bytes of a real recording: it begins as it should and then breaks off.
  std::string cut(100, '\0');
  whole.read(cut.data(), std::ssize(cut));
  folder.write("cut.wav", cut);
  const struct {
    std::string list;
    std::string message;
  } cases[] = {
      {"snd_lost 100 lost.wav", "lost.wav: "},
      {"snd_garbled 100 sounds.txt", "sounds.txt: "},
      {"snd_tune music lost.ogg", "lost.ogg: "},
      {"snd_cut 100 cut.wav", "cut.wav: "},
      {"snd_a 100 a.wav\nsnd_b b.wav", "sounds.txt:2: "},
      {"snd_a 100 a.wav\nsnd_a 100 b.wav", "sounds.txt:2: `snd_a` is defined twice"},
  };
  for (const auto& [list, message] : cases) {
    folder.write("sounds.txt", list);
    EXPECT_THAT([&] { open_audio(folder.path()); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace grimbolt

#include <SDL_stdinc.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <stdexcept>

#include "data/kinds.h"
#include "frontend/map/map_start.h"
#include "frontend/progress/save_file.h"
#include "players/player.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/time.h"
#include "runtime/platform/mixer_audio.h"
#include "select/select_kinds.h"
#include "sound/baked.h"
#include "support/eventually.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

// The whole game as a player hears it: the real mixer on SDL's disk driver, which writes to a file
// what a loudspeaker would be given. The game keeps pace with the device, one step for each
// thirtieth of a second that it has written, so the file is what a player would have heard.

namespace grimbolt {
namespace {

using namespace sound;

constexpr std::size_t frames_in_a_step = sample_rate / steps_per_second;

/// The controls that lead on, at most one to a screen. In a level, and on the item-select screen,
/// the careful player plays.
constexpr std::array ways_on{Kind("menu_con"), kinds::map_start, kinds::id_ileri, kinds::devam,
                             kinds::bitti};

const Entity* way_on(const Scene& scene) {
  for (const Kind kind : ways_on) {
    if (const Entity* control = scene.first(kind)) return control;
  }
  return nullptr;
}

/// A player who has reached `level`, from the start of the game on.
class HeardGame {
 public:
  HeardGame(int level, bool sound) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", capture_.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);  // About ten times as fast as a loudspeaker.
    device_.storage.write(std::string(save_file_name),
                          fmt::format("[Options]\nLevel={}\nSound={:d}\nMusic=1\n", level, sound));
    audio_ = open_audio(BAKED_ASSETS);
    game_.emplace(content(), device_.services(), *audio_, 1);
    game_->start();
  }

  /// Plays on until `seconds` after the scene of that name has opened.
  void play_into(std::string_view scene_name, double seconds) {
    const std::size_t steps = std::lround(seconds * steps_per_second);
    while (!opened_.contains(scene_name) || step_ < opened_.find(scene_name)->second.step + steps) {
      ASSERT_LT(step_, 20'000) << "never reached " << scene_name;
      step();
    }
  }

  /// The frame of what was heard at which the scene opened.
  std::size_t opened_at(std::string_view scene_name) const {
    return opened_.find(scene_name)->second.frame;
  }

  /// Closes the device. All that it played, interleaved, from the first step on.
  Signal heard() {
    audio_.reset();
    Signal stereo(frames_written() * 2);
    std::ifstream(capture_, std::ios::binary)
        .read(reinterpret_cast<char*>(stereo.data()), std::ssize(stereo) * sizeof(float));
    stereo.erase(stereo.begin(), stereo.begin() + 2 * first_frame_);
    return stereo;
  }

 private:
  std::size_t frames_written() const {
    std::error_code missing;
    return std::filesystem::file_size(capture_, missing) / (2 * sizeof(float));
  }

  void step() {
    if (step_ == 0) first_frame_ = frames_written();
    // A device that has stopped playing ends the test instead of holding it for ever.
    const auto caught_up = [&] {
      return frames_written() >= first_frame_ + step_ * frames_in_a_step;
    };
    if (!eventually(caught_up)) throw std::runtime_error("the device stopped playing");
    const Scene& scene = game_->scene();
    opened_.try_emplace(scene.name(), Opening{step_, frames_written() - first_frame_});
    const Entity* control = way_on(scene);
    // He looks at a screen for a second before he goes on.
    const bool has_looked = scene.now() % steps_per_second == steps_per_second - 1;
    if (control == nullptr) {
      game_->step(player_->act(scene));
    } else {
      game_->step(has_looked ? Input::tap(control->tap_area().centre()) : Input{});
    }
    ++step_;
  }

  ScratchFolder folder_;
  const std::filesystem::path capture_ = folder_.path() / "capture.raw";
  OfflineServices device_;
  std::unique_ptr<Audio> audio_;
  std::optional<Game> game_;
  std::unique_ptr<Player> player_ = make_player(Temper::careful, 1);
  std::size_t step_ = 0;
  std::size_t first_frame_ = 0;
  struct Opening {
    std::size_t step;
    std::size_t frame;
  };
  std::map<std::string, Opening, std::less<>> opened_;
};

/// The gains at which the looping music is heard, in each twentieth of a second from the first
/// step on. Whatever else plays only scatters them.
class MusicGains {
 public:
  explicit MusicGains(const Signal& played) : played_(played) {
    const auto first = std::ranges::find_if(played, [](float sample) { return sample != 0; });
    begin_ = (first - played.begin()) / 2 * 2;
    const auto likeness = [&](const Signal& music) {
      return std::abs(share(music, begin_, begin_ + 2 * samples_in(0.5)));
    };
    const Signal one = baked("snd_music"_sound);
    const Signal two = baked("snd_music2"_sound);
    music_ = likeness(one) > likeness(two) ? one : two;
  }

  /// Their median over that span of seconds after a frame.
  double between(std::size_t frame, double from, double to) const {
    const std::size_t window = 2 * samples_in(0.05);
    const std::size_t start = 2 * (frame + samples_in(from));
    const std::size_t end = 2 * (frame + samples_in(to));
    std::vector<double> gains;
    for (std::size_t at = start; at + window <= end && at + window <= played_.size();
         at += window) {
      gains.push_back(share(music_, at, at + window));
    }
    if (gains.empty()) return NAN;
    std::ranges::nth_element(gains, gains.begin() + gains.size() / 2);
    return gains[gains.size() / 2];
  }

 private:
  /// How much of the music, from its start at `begin_`, the played samples hold.
  double share(const Signal& music, std::size_t from, std::size_t to) const {
    double shared = 0;
    double whole = 0;
    for (std::size_t i = from; i < to; ++i) {
      const double expected = music[(i - begin_) % music.size()];
      shared += played_[i] * expected;
      whole += expected * expected;
    }
    return shared / whole;
  }

  const Signal& played_;
  std::size_t begin_ = 0;
  Signal music_;
};

TEST(HeardGame, TheBusiestFightNeverClipsAndTheItemSelectScreenSetsTheMusic) {
  HeardGame game(99, true);  // The last level, which sounds the most of all.
  game.play_into("Level_29_3", 60);
  const std::size_t map = game.opened_at("rm_map5");
  const std::size_t choosing = game.opened_at("IS_29_3");
  const std::size_t level = game.opened_at("Level_29_3");
  const Signal played = game.heard();

  constexpr float rounding = 1e-6F;
  EXPECT_LE(peak_of(played), Mixer::ceiling + rounding);
  const MusicGains music(played);
  EXPECT_NEAR(music.between(map, 0.1, 0.9), 1, 0.02);
  ASSERT_GT(level, choosing + samples_in(2));
  EXPECT_NEAR(music.between(choosing, 1.2, 2), 0.5, 0.03);
  // READY brings it down to a fifth, and the level leaves it there.
  EXPECT_NEAR(music.between(level, 1.5, 60), 0.2, 0.02);
}

TEST(HeardGame, StartFadesTheMusicToAFifthOverASecond) {
  HeardGame game(20, true);
  game.play_into("Level_7_2", 10);
  const std::size_t map = game.opened_at("rm_map");
  const std::size_t level = game.opened_at("Level_7_2");
  const Signal played = game.heard();

  const MusicGains music(played);
  EXPECT_NEAR(music.between(map, 0.1, 0.9), 1, 0.02);
  EXPECT_THAT(music.between(level, 0.2, 0.5), testing::AllOf(testing::Gt(0.4), testing::Lt(0.85)));
  EXPECT_NEAR(music.between(level, 1.5, 10), 0.2, 0.02);
}

TEST(HeardGame, AChaptersFirstLevelPlaysTheMusicAtAFifthAfterItsNewItem) {
  HeardGame game(4, true);  // The player goes on from the new item before its jingle is over.
  game.play_into("Level_2_1", 10);
  const std::size_t level = game.opened_at("Level_2_1");
  const Signal played = game.heard();

  EXPECT_NEAR(MusicGains(played).between(level, 1.5, 10), 0.2, 0.02);
}

TEST(HeardGame, NothingIsHeardWithTheSoundOff) {
  HeardGame game(20, false);
  game.play_into("Level_7_2", 10);
  const Signal played = game.heard();
  EXPECT_EQ(std::ranges::count(played, 0.0F), std::ssize(played));
}

}  // namespace
}  // namespace grimbolt

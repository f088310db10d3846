#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "runtime/audio/silent_audio.h"
#include "runtime/services/offline_services.h"
#include "world/hero/player_body.h"

namespace grimbolt {

/// The real assets, read once for all tests.
const Content& content();

/// Silent, but remembers what was played.
struct RecordingAudio : SilentAudio {
  void play(SoundId sound, std::uint32_t /*roll*/) override { played.push_back(sound); }
  double seconds(SoundId /*sound*/) const override { return seconds_of_a_sound; }
  int count(SoundId sound) const;

  std::vector<SoundId> played;
  double seconds_of_a_sound = 0;
};

/// The real game without a device, driven by steps and taps. Set `globals()` first, then open a
/// scene or a level.
class TestGame {
 public:
  explicit TestGame(std::uint64_t seed = 1) : game(content(), device.services(), audio, seed) {}

  void open(std::string_view scene_name) { game.open(scene_name); }
  /// Opens that level with a layout of the test's own, written as in a scene file.
  void open_level(std::string_view layout, LevelId level = {});

  void step(int count = 1);
  /// One step in which a finger touches the point and lifts again.
  void tap(Vec2 at) { game.step(Input::tap(at)); }
  void tap(const Entity& entity) { tap(entity.tap_area().centre()); }
  /// Steps until `done`. False if that has not come after `limit` steps.
  [[nodiscard]] bool run_until(const std::function<bool()>& done, int limit = 20'000);

  /// Ends the countdown and sets the hero down on a storey, facing the way he walks there.
  void put_hero(Storey storey, double x);

  Globals& globals() { return game.state().globals; }
  Scene& scene() const { return game.scene(); }
  /// Throws if there is none.
  template <class T = Entity>
  T& the(Kind kind) const {
    return static_cast<T&>(existing(kind));
  }
  int count(Kind kind) const;
  Degisken& degisken() const { return the<Degisken>(kinds::degisken); }
  PlayerBody& hero() const { return the<PlayerBody>(kinds::player_body); }

  OfflineServices device;
  RecordingAudio audio;
  Game game;

 private:
  Entity& existing(Kind kind) const;

  LevelLayout layout_;
};

}  // namespace grimbolt

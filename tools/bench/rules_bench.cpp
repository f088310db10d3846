// The game without a window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/game.h"
#include "data/lanes.h"
#include "players/trials.h"
#include "runtime/audio/silent_audio.h"
#include "runtime/platform/device_canvas.h"
#include "runtime/platform/file_storage.h"
#include "runtime/platform/null_device.h"
#include "runtime/services/offline_services.h"
#include "world/building/scenery.h"
#include "world/degisken.h"
#include "world/level_entity.h"

namespace grimbolt {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Loaded at the first call and then shared by all cases. The games hold on to no copy made here,
// so the reference has to stay valid until the process ends, which the static ensures.
const Content& content() {
  static const Content loaded(BAKED_ASSETS);
  return loaded;
}

// The order of the members matters: the game is built from the device and the audio, so they must
// come before it, and they outlive it on the way down.
struct OfflineGame {
  OfflineServices device;
  SilentAudio audio;
  Game game{content(), device.services(), audio, 1};
};

void all_levels_on_one_core(benchmark::State& state) {
  double steps = 0;
  while (state.KeepRunning()) {
    for (const Tally& tally : play(content(), {.runs = 1, .jobs = 1}))
      steps += static_cast<double>(tally.steps);
  }
  // As a rate, the sum is divided by the measured time and reads as game steps per second.
  state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
}
BENCHMARK(all_levels_on_one_core)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One step of a level that holds as much as that many levels do: scenery, and enemies of every
/// kind on patrol.
void step_of_crowded_level(benchmark::State& state) {
  constexpr std::size_t enemies_of_a_level = 35;
  OfflineGame run;
  run.game.open(all_levels.front().scene_name());
  Scene& scene = run.game.scene();
  scene.first(kinds::baslangic)->animation.speed = 0;
  const auto entities = [&] { return std::ranges::distance(scene.everything()); };

  // Counted once, before anything is spawned, since `entities()` looks at the scene as it is now.
  // An argument of 10 adds nine times the entities of the opened level, which makes ten times in
  // all; an argument of 1 adds none.
  const long scenery = entities() * (state.range() - 1);
  for (long count = 0; count < scenery; ++count) scene.spawn(Pencere1::own_kind, view.centre());
  const Room& room = content().layout(all_levels.front()).rooms.front();
  // An argument of 10 gives 350 enemies. The remainder deals out the kinds in turn, so their mix
  // stays nearly even at every size.
  for (std::size_t count = 0; count < enemies_of_a_level * state.range(); ++count) {
    const Kind kind = kinds::zone_enemies.at(count % kinds::zone_enemies.size());
    scene.spawn(kind, {(room.door + room.far) / 2, placing_y(kind, room.storey(), 0)}, room.zone);
  }

  while (state.KeepRunning()) run.game.step({});
  // Taken after the last step, so it shows what the scene holds at the end, not what was spawned.
  state.counters["entities"] = static_cast<double>(entities());
}
BENCHMARK(step_of_crowded_level)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Compares levels by the enemies summed over their rooms. On a tie the earlier level in
// `all_levels` wins.
LevelId busiest_level() {
  return std::ranges::max(all_levels, {}, [](LevelId level) {
    std::size_t enemies = 0;
    for (const Room& room : content().layout(level).rooms) enemies += room.enemies.size();
    return enemies;
  });
}

/// A step, the sorting and the draw calls, over a whole run with light and blood.
void picture_of_busiest_level(benchmark::State& state) {
  NullDevice device;
  DeviceCanvas canvas(device, BAKED_ASSETS);
  OfflineGame run;
  run.game.state().globals.graphics = Graphics::high;
  run.game.state().globals.blood = true;
  const LevelId level = busiest_level();
  run.game.open(level.has_item_choice() ? level.select_scene_name() : level.scene_name());
  const std::unique_ptr<Player> player = make_player(Temper::careful, 1);

  std::vector<double> times;
  while (state.KeepRunning()) {
    // The player decides before the clock starts, so its thinking is left out of the measured
    // time.
    const Input input = player->act(run.game.scene());
    const auto start = Clock::now();
    run.game.step(input);
    run.game.draw(canvas);
    canvas.end_picture();
    // Each time goes to the library for the mean and into `times` for the percentile, so both
    // describe the same steps.
    state.SetIterationTime(times.emplace_back(Seconds(Clock::now() - start).count()));
  }
  std::ranges::sort(times);
  constexpr double nearly_all = 0.99;
  // Needs the sorted list. With 4,500 times the index is 4,455, which leaves 44 slower ones above
  // it; a mean would hide such rare slow pictures.
  state.counters["99%_under_s"] =
      times.at(static_cast<std::size_t>(nearly_all * static_cast<double>(times.size())));
  state.SetLabel(level.scene_name());
}
constexpr int steps_of_a_run = 4'500;
// The fixed count makes every measurement cover the same length of play. Left to itself, the
// library would pick a count by speed. Manual time makes it use the durations handed over in the
// loop.
BENCHMARK(picture_of_busiest_level)
    ->Iterations(steps_of_a_run)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// Through all scenes in turn. Each one's end writes the save file to the disk.
void change_of_scene(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::path(BAKED_ASSETS).parent_path() / "bench_saves";
  FileStorage disk(folder);
  OfflineServices device;
  SilentAudio audio;
  // The services are the offline ones except for storage, where the disk takes its place so that
  // saves reach real files.
  const Services services{device.adverts,    device.achievements, device.http,
                          device.text_input, device.calendar,     disk,
                          device.notices};
  Game game(content(), services, audio, 1);
  std::size_t next = 0;
  while (state.KeepRunning()) {
    device.calendar.advance(1);
    // The remainder starts over at the first scene when there are more iterations than scenes.
    game.open(content().scenes[next++ % content().scenes.size()]);
  }
  // The library may call this function several times while it settles on a count, so each call
  // clears its saves for the next. This happens after the loop and is not timed.
  std::filesystem::remove_all(folder);
}
// Real time includes waiting for the disk, which processor time would miss.
BENCHMARK(change_of_scene)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grimbolt

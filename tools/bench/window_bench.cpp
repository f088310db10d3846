// The game in its window, beside a bare SDL window. These need a display; each case runs in a
// process of its own, so that it starts cold and its memory is its own.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "players/campaigner.h"
#include "runtime/platform/mixer_audio.h"
#include "runtime/platform/window.h"
#include "runtime/services/offline_services.h"

namespace grimbolt {
namespace {

void in_own_process(benchmark::State& state, bool (*run)()) {
  constexpr double kilobytes_to_a_megabyte = 1024;
  while (state.KeepRunning()) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        _exit(run() ? EXIT_SUCCESS : EXIT_FAILURE);
      } catch (const std::exception&) {
        _exit(EXIT_FAILURE);
      }
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (status != 0) return state.SkipWithError("it failed; is there a display?");
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / kilobytes_to_a_megabyte;
  }
}

bool bare_window() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, static_cast<int>(view.width()),
                                        static_cast<int>(view.height()), 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return false;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return true;
}

struct WindowedGame {
  WindowedGame() { game.start(); }
  void show() {
    window.show([&](Canvas& canvas) { game.draw(canvas); });
  }

  const Content content{BAKED_ASSETS};
  Window window{"", BAKED_ASSETS};
  const std::unique_ptr<Audio> audio = open_audio(BAKED_ASSETS);
  OfflineServices device;
  Game game{content, device.services(), *audio, 1};
};

bool first_picture_of_menu() {
  WindowedGame run;
  const std::string start_up = run.game.scene().name();
  while (run.game.scene().name() == start_up) run.game.step({});
  run.show();
  _exit(EXIT_SUCCESS);  // The time of closing down does not count.
}

/// With light and blood, and a picture now and then.
template <int last_level>
bool campaign_to() {
  constexpr int steps_between_pictures = 1'000;
  WindowedGame run;
  Campaigner player(run.game, run.device);
  Globals& globals = run.game.state().globals;
  while (globals.level <= last_level) {
    globals.graphics = Graphics::high;
    globals.blood = true;
    player.step();
    if (run.game.scene().now() % steps_between_pictures == 1) run.show();
  }
  return true;
}

constexpr int starts = 5;
constexpr int first_third = level_count / 3;

// clang-format off
BENCHMARK_CAPTURE(in_own_process, bare_window, bare_window)
    ->Iterations(starts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(in_own_process, first_picture_of_menu, first_picture_of_menu)
    ->Iterations(starts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(in_own_process, third_of_campaign, campaign_to<first_third>)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(in_own_process, whole_campaign, campaign_to<level_count>)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
// clang-format on

}  // namespace
}  // namespace grimbolt

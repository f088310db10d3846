#include <SDL_filesystem.h>
#include <SDL_messagebox.h>
#include <SDL_stdinc.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>

#include "app/desktop/dialog_keys.h"
#include "app/game.h"
#include "app/local_services/local_services.h"
#include "runtime/platform/curl_http.h"
#include "runtime/platform/file_storage.h"
#include "runtime/platform/mixer_audio.h"
#include "runtime/platform/system_calendar.h"
#include "runtime/platform/window.h"

namespace grimbolt {
namespace {

/// Beside the program in a build folder, and in the shared data of an installed game.
std::string find_assets() {
  const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path home = base ? base.get() : ".";
  const std::filesystem::path installed = home / INSTALLED_ASSETS;
  return exists(installed) ? installed.lexically_normal() : home / "assets";
}

void play() {
  const std::string assets = find_assets();
  const Content content(assets);
  Window window("Grimbolt", assets);
  const std::unique_ptr<Audio> audio = open_audio(assets);

  NoticeQueue notices;
  FileStorage storage(user_data_folder("grimbolt"));
  CurlHttp http(notices);
  SystemCalendar calendar;
  LocalServices local(content.settings, storage, notices);

  const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
  Game game(content, local.with(http, calendar), *audio, seed);
  game.start();
  while (!game.ended()) {
    const std::optional<Input> input = next_input(window, local);
    if (!input) break;
    local.step(game, *input);
    window.show([&](Canvas& canvas) { local.draw(game, canvas); });
  }
  game.end();
}

/// On standard error, and in a box for a player who started the game from a launcher, where
/// nobody reads standard error. Without a display there is only the first.
void tell_of(const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Grimbolt", error.what(), /*window=*/nullptr);
}

}  // namespace
}  // namespace grimbolt

int main() {
  try {
    grimbolt::play();
    return 0;
  } catch (const std::exception& error) {
    grimbolt::tell_of(error);
    return 1;
  }
}

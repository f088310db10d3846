#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/game.h"
#include "frontend/progress/save_file.h"
#include "inspect/commands.h"
#include "players/player.h"
#include "runtime/audio/silent_audio.h"
#include "runtime/platform/snapshot.h"
#include "runtime/scene/entity.h"
#include "runtime/services/offline_services.h"

namespace grimbolt::inspect {
namespace {

std::string contents_of(const std::string& path) {
  const std::ifstream file(path);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

ChosenItems read_items(const std::string& list) {
  ChosenItems chosen{};
  std::istringstream ids(list);
  std::size_t slot = 0;
  for (std::string id; std::getline(ids, id, ',');) {
    const auto catalogue = item_catalogue();
    const auto found = std::ranges::find(catalogue, id, [](const ItemInfo& info) {
      return std::to_string(static_cast<int>(info.item));
    });
    if (found == catalogue.end()) throw UsageError("no such item: " + id);
    if (slot == chosen.size()) throw UsageError("more items than slots");
    chosen.at(slot++) = found->item;
  }
  return chosen;
}

/// By the step, counted from 1, in which each comes.
std::map<int, Vec2> read_taps(Arguments& arguments) {
  std::map<int, Vec2> taps;
  while (const auto tap = arguments.option("--tap")) {
    std::istringstream words(*tap);
    int step = 0;
    Vec2 at;
    char separator = 0;
    if (!(words >> step >> separator >> at.x >> separator >> at.y)) {
      throw UsageError("not a tap: " + *tap);
    }
    taps[step] = at;
  }
  return taps;
}

void print_entities(const Scene& scene) {
  for (const Entity& entity : scene.everything()) {
    fmt::print("{} {:g} {:g} {}\n", entity.type_name(), entity.position.x, entity.position.y,
               entity.sprite() ? entity.sprite().text() : "-");
  }
}

}  // namespace

void scenes(Arguments& arguments) {
  arguments.finish();
  const Content content(BAKED_ASSETS);
  for (const SceneEntry& entry : content.scenes) fmt::print("{}\n", entry.name);
}

void scene(Arguments& arguments) {
  const int steps = arguments.integer("--steps", 0);
  const int seed = arguments.integer("--seed", 1);
  const auto save = arguments.option("--save");
  const auto items = arguments.option("--items");
  const auto temper = arguments.option("--player");
  const auto taps = read_taps(arguments);
  const auto png = arguments.option("--png");
  const double zoom = arguments.number("--zoom", 1, 0.1, 4);
  const auto name = arguments.word();
  if (!name) throw UsageError("which scene?");
  arguments.finish();

  const Content content(BAKED_ASSETS);
  std::optional<Snapshot> snapshot;  // Before the game, whose layers it must outlive.
  OfflineServices device;
  SilentAudio audio;
  Game game(content, device.services(), audio, seed);
  if (save) {
    device.storage.write(save_file_name, contents_of(*save));
    save_file_of(game.state()).load();
  }
  if (items) game.state().globals.items = read_items(*items);

  const std::unique_ptr<Player> player =
      temper ? make_player(temper_named(*temper), seed) : nullptr;
  game.open(*name);
  for (int step = 1; step <= steps; ++step) {
    const Input played = player ? player->act(game.scene()) : Input{};
    game.step(taps.contains(step) ? Input::tap(taps.at(step)) : played);
  }

  print_entities(game.scene());
  if (!png) return;
  game.draw(snapshot.emplace(BAKED_ASSETS, zoom).canvas());
  snapshot->save_png(*png);
}

}  // namespace grimbolt::inspect

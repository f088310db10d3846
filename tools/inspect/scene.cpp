/*
 * Lists the scenes, or plays one for some steps and prints its entities, with a picture if asked
 * for. `scene` first reads the whole command line into a `Request`, then builds the game, prepares
 * its state from the save and the items, opens the scene, and steps it with listed taps or a
 * simulated player's input. One seed goes to both the game and the player.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/game.h"
#include "frontend/progress/save_file.h"
#include "inspect/commands.h"
#include "players/player.h"
#include "runtime/audio/silent_audio.h"
#include "runtime/core/text_file.h"
#include "runtime/platform/snapshot.h"
#include "runtime/scene/entity.h"
#include "runtime/services/offline_services.h"

namespace grimbolt::inspect {
namespace {

// Fills the slots in the order given, so `1,2,4` sets the first three and the rest keep their zero
// value. Ids are compared as text: `02` does not match `2`.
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
    // Checked before `at`, whose own exception would be printed without the usage.
    if (slot == chosen.size()) throw UsageError("more items than slots");
    chosen.at(slot++) = found->item;
  }
  return chosen;
}

/// By the step, counted from 1, in which they come; several fingers may tap in one step.
std::map<int, Input> read_taps(Arguments& arguments) {
  std::map<int, Input> taps;
  // `option` takes out one `--tap` at a time, so the loop ends when none is left. `3:100,50` and
  // `3:200,50` both go into step 3, as two fingers.
  while (const auto tap = arguments.option("--tap")) {
    std::istringstream words(*tap);
    int step = 0;
    Vec2 at;
    char separator = 0;
    if (!(words >> step >> separator >> at.x >> separator >> at.y)) {
      throw UsageError("not a tap: " + *tap);
    }
    // Each a press that begins and ends between two steps, as `Input::tap` makes one.
    Input& fingers = taps[step];
    fingers.taps.push_back(at);
    fingers.held.push_back(at);
    fingers.releases.push_back(at);
  }
  return taps;
}

/// What the command line asks of `scene`.
struct Request {
  int steps;
  int seed;
  std::optional<std::string> save;
  std::optional<std::string> items;
  std::optional<std::string> player;
  std::map<int, Input> taps;
  std::optional<std::string> png;
  double zoom;
  std::string scene;
};

Request read_request(Arguments& arguments) {
  // The initialisers run in the order written. The scene's name comes last because `needed_word`
  // finds it only when no option stands before it.
  Request request{.steps = arguments.integer("--steps", 0),
                  .seed = arguments.integer("--seed", 1),
                  .save = arguments.option("--save"),
                  .items = arguments.option("--items"),
                  .player = arguments.option("--player"),
                  .taps = read_taps(arguments),
                  .png = arguments.option("--png"),
                  .zoom = arguments.number("--zoom", 1, least_zoom, greatest_zoom),
                  .scene = arguments.needed_word("the scene's name")};
  arguments.finish();
  return request;
}

/// The taps of the command line take the place of whatever the player does in that step.
void run_steps(Game& game, const Request& request) {
  const std::unique_ptr<Player> player =
      request.player ? make_player(temper_named(*request.player), request.seed) : nullptr;
  for (int step = 1; step <= request.steps; ++step) {
    // He acts even in a step whose input is replaced, so a player that counts steps by its calls,
    // as `CarefulPlayer` does, keeps time with the game.
    const Input played = player ? player->act(game.scene()) : Input{};
    game.step(request.taps.contains(step) ? request.taps.at(step) : played);
  }
}

void print_entities(const Scene& scene) {
  for (const Entity& entity : scene.everything()) {
    // The dash keeps the line at four columns for an entity with no sprite.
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
  const Request request = read_request(arguments);
  const Content content(BAKED_ASSETS);
  std::optional<Snapshot> snapshot;  // Before the game, whose layers it must outlive.
  OfflineServices device;
  SilentAudio audio;
  Game game(content, device.services(), audio, request.seed);
  if (request.save) {
    device.storage.write(save_file_name, read_text_file(*request.save));
    save_file_of(game.state()).load();
  }
  // After the save, so that loading cannot replace these items, and before `open`, so that they
  // are in place when the scene starts.
  if (request.items) game.state().globals.items = read_items(*request.items);
  game.open(request.scene);
  run_steps(game, request);

  print_entities(game.scene());
  if (!request.png) return;
  game.draw(snapshot.emplace(BAKED_ASSETS, request.zoom).canvas());
  snapshot->save_png(*request.png);
}

}  // namespace grimbolt::inspect

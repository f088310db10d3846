/*
 * Turns a name into a temper and a temper into a player. The idle player and the monkey share
 * next_choice on the item-select screen and differ in the liking they pass; in a level, only the
 * monkey of these two acts.
 */
#include "players/player.h"

#include <stdexcept>
#include <string>

#include "data/kinds.h"
#include "players/careful/careful_player.h"
#include "players/choosing.h"
#include "players/monkey.h"
#include "runtime/scene/entity.h"

namespace grimbolt {
namespace {

class IdlePlayer final : public Player {
  Input act(const Scene& scene) override {
    if (!is_item_select(scene)) return {};
    // Equal likings leave the first free offer the winner.
    return Input::tap(next_choice(scene, [](Item /*any*/) { return 0; }));
  }
};

class MonkeyPlayer final : public Player {
 public:
  explicit MonkeyPlayer(std::uint64_t seed) : whim_(seed), monkey_(whim_.next()) {}

 private:
  Input act(const Scene& scene) override {
    if (scene.exists(kinds::degisken)) return monkey_.fidget();
    if (!is_item_select(scene)) return {};
    return Input::tap(next_choice(scene, [this](Item /*any*/) { return whim_.next(); }));
  }

  // Must stay declared before monkey_: members are initialised in that order, and monkey_ takes
  // its seed from whim_.
  Random whim_;
  Monkey monkey_;
};

}  // namespace

Temper temper_named(std::string_view name) {
  if (name == "idle") return Temper::idle;
  if (name == "careful") return Temper::careful;
  if (name == "monkey") return Temper::monkey;
  throw std::invalid_argument(std::string("no such player: ").append(name));
}

std::unique_ptr<Player> make_player(Temper temper, std::uint64_t seed) {
  if (temper == Temper::idle) return std::make_unique<IdlePlayer>();
  if (temper == Temper::careful) return std::make_unique<CarefulPlayer>(seed);
  // Whatever temper is left becomes a monkey, so a new one needs its own line above.
  return std::make_unique<MonkeyPlayer>(seed);
}

}  // namespace grimbolt

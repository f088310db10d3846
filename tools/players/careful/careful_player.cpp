#include "players/careful/careful_player.h"

#include "players/careful/packing.h"
#include "players/careful/tactics.h"
#include "players/choosing.h"
#include "runtime/core/time.h"
#include "select/is_draw.h"

namespace grimbolt {
namespace {

constexpr int reaction_steps = 8;
constexpr int taps_per_second = 3;
constexpr int steps_between_taps = steps_per_second / taps_per_second;
constexpr int steps_between_idle_glances = 4;

std::optional<Vec2> decide(const Scene& scene) {
  if (scene.exists(kinds::degisken)) return next_tap(Sight::of(scene), reaction_steps);
  if (!is_item_select(scene)) return std::nullopt;
  const EnemyPanel& panel = scene.first<IsDraw>(kinds::is_draw)->panel();
  return next_choice(scene, [&](Item item) { return worth_packing(item, panel); });
}

}  // namespace

Input CarefulPlayer::act(const Scene& scene) {
  if (--wait_ > 0) return {};
  if (aim_) {
    wait_ = steps_between_taps - reaction_steps;
    return Input::tap(*std::exchange(aim_, std::nullopt));
  }
  aim_ = decide(scene);
  wait_ = aim_ ? reaction_steps : steps_between_idle_glances;
  return {};
}

}  // namespace grimbolt

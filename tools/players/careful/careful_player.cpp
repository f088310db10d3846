#include "players/careful/careful_player.h"

#include <algorithm>

#include "players/careful/packing.h"
#include "players/careful/tactics.h"
#include "players/choosing.h"
#include "runtime/core/time.h"
#include "select/is_draw.h"

namespace grimbolt {
namespace {

/// What he expects his taps to take after he has looked, as he aims at a moving thing.
constexpr int usual_reaction_steps = fastest_reaction_steps + slower_by_up_to / 2;
constexpr double taps_per_second = 2.5;
constexpr int steps_between_taps = static_cast<int>(steps_per_second / taps_per_second);
constexpr int steps_between_idle_glances = 4;

}  // namespace

std::optional<Target> CarefulPlayer::decide(const Scene& scene) {
  if (scene.exists(kinds::degisken)) {
    Sight sight = Sight::of(scene);
    sight.life = person_.read_bar(sight.life, full_life);
    // A second vest shows as a bar of its own colour over the first.
    sight.vest = sight.vest > one_vest
                     ? one_vest + person_.read_bar(sight.vest - one_vest, one_vest)
                     : person_.read_bar(sight.vest, one_vest);
    return next_tap(sight, usual_reaction_steps);
  }
  if (!is_item_select(scene)) return std::nullopt;
  const IsDraw& screen = *scene.first<IsDraw>(kinds::is_draw);
  const EnemyPanel& panel = screen.panel();
  // The level that has just brought in an item is where he tries it; without that item, he packs
  // as on any other level.
  const LevelId level = screen.level();
  const Item newest = level.has_new_item() ? offer_from_chapter(scene, level.chapter) : Item::none;
  const std::vector<Item> packed = packed_offers(scene);
  return Target{
      next_choice(scene, [&](Item item) { return worth_packing(item, panel, newest, packed); })};
}

Input CarefulPlayer::act(const Scene& scene) {
  if (--wait_ > 0) return {};
  if (aim_) {
    wait_ = std::max(steps_between_taps - reaction_, 1);
    return Input::tap(person_.land(*std::exchange(aim_, std::nullopt), usual_reaction_steps));
  }
  aim_ = decide(scene);
  reaction_ = person_.reaction_steps();
  wait_ = aim_ ? reaction_ : steps_between_idle_glances;
  return {};
}

}  // namespace grimbolt

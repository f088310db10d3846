/*
 * Plays many separate games and sums them up by level. play() lays the runs out in one vector,
 * level after level, and fills it in parallel through play_once(); count() then folds the records
 * into tallies, relying on that order.
 */
#include "players/trials.h"

#include <algorithm>

#include "app/game.h"
#include "items/item_button.h"
#include "players/run_record.h"
#include "runtime/audio/silent_audio.h"
#include "runtime/services/offline_services.h"
#include "select/item_tiles.h"
#include "select/select_kinds.h"

namespace grimbolt {
namespace {

/// Takes the item off the screen before anybody can see it, whether it is offered or sold.
void take_away(Scene& scene, Item item) {
  if (item == Item::none) return;
  for (Offer& offer : scene.all<Offer>(kinds::offer)) {
    if (offer.item() == item) offer.remove();
  }
  for (ItemButton& button : scene.all<ItemButton>(ItemButton::own_kind)) {
    if (button.item() == item) button.remove();
  }
}

RunRecord play_once(const Content& content, const Trials& trials, LevelId level, Random seeds) {
  OfflineServices device;
  SilentAudio audio;
  // The game's seed is drawn before the player's; swapping the two would change what a given seed
  // plays.
  Game game(content, device.services(), audio, seeds.next());
  const std::unique_ptr<Player> player = make_player(trials.temper, seeds.next());
  game.open(level.has_item_choice() ? level.select_scene_name() : level.scene_name());
  take_away(game.scene(), trials.without);

  RunRecord run;
  for (int step = 0; step < stall_steps && run.outcome == Outcome::none; ++step) {
    game.step(player->act(game.scene()));
    Scene& scene = game.scene();
    // Repeated after each step, as a step may bring in another screen, and before the player looks
    // again.
    take_away(scene, trials.without);
    // Steps without such a record use up stall_steps but do not add to run.steps.
    if (const auto* record = scene.first<Degisken>(kinds::degisken)) run.watch(scene, *record);
  }
  return run;
}

void count(Tally& tally, const RunRecord& run) {
  ++tally.runs;
  tally.steps += run.steps;
  tally.fight_steps += run.fight_steps;
  tally.idle_steps += run.idle_steps;
  tally.longest_idle = std::max(tally.longest_idle, run.longest_idle);
  tally.life_lost += run.life_lost;
  tally.life_lost_to_boss += run.life_lost_to_boss;
  tally.items.add(run.items.uses);
  if (run.outcome == Outcome::complete) {
    ++tally.won;
    tally.life_at_exit += run.life_at_end;
  } else if (run.outcome == Outcome::failed) {
    ++tally.lost;
    ++tally.lost_after_zone.at(run.last_zone);
  } else {
    ++tally.stalled;
  }
  // The boss sums take in just the runs that reached him, won or not, so reached_boss is their
  // divisor.
  if (run.last_zone != boss_zone) return;
  ++tally.reached_boss;
  tally.life_at_boss += run.life_at_boss;
  tally.purse_at_boss += run.purse_at_boss;
}

}  // namespace

std::vector<Tally> play(const Content& content, const Trials& trials) {
  const int levels = trials.last_level - trials.first_level + 1;
  // Without this draw, seed 1 at place 5 and seed 2 at place 4 would be the same run.
  const std::uint64_t seed = Random(trials.seed).next();

  std::vector<RunRecord> runs(static_cast<std::size_t>(levels) * trials.runs);
  in_parallel(runs.size(), trials.jobs, [&](int index) {
    const int level = trials.first_level + index / trials.runs;
    // Gives each pair of level and run its own place, whatever the range or the number of runs.
    // With 20 runs from level 1, index 45 is run 5 of level 3.
    const std::uint64_t place = std::uint64_t{level_count} * (index % trials.runs) + level;
    runs[index] = play_once(content, trials, LevelId::numbered(level), Random(seed + place));
  });

  std::vector<Tally> tallies;
  for (const RunRecord& run : runs) {
    // A tally is full once it has counted trials.runs records; the next record opens the next
    // level.
    if (tallies.empty() || tallies.back().runs == trials.runs) {
      tallies.push_back({.level = trials.first_level + static_cast<int>(tallies.size())});
    }
    count(tallies.back(), run);
  }
  return tallies;
}

}  // namespace grimbolt

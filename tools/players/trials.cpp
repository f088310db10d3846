#include "players/trials.h"

#include "app/game.h"
#include "hud/skor.h"
#include "runtime/audio/silent_audio.h"
#include "runtime/services/offline_services.h"

namespace grimbolt {
namespace {

struct Run {
  Outcome outcome = Outcome::none;
  int steps = 0;
  int last_zone = 0;
  int life_at_boss = 0;
  int purse_at_boss = 0;
  int life_at_end = 0;
};

void watch(const Scene& scene, const Degisken& level, Run& run) {
  ++run.steps;
  run.outcome = level.bittikare;
  run.life_at_end = level.player_life;
  for (int zone = run.last_zone + 1; zone <= boss_zone; ++zone) {
    if (!level.savas(zone)) continue;
    run.last_zone = zone;
    run.life_at_boss = level.player_life;
    run.purse_at_boss = Skor::of(scene).point();
  }
}

Run play_once(const Content& content, Temper temper, LevelId level, Random seeds) {
  OfflineServices device;
  SilentAudio audio;
  Game game(content, device.services(), audio, seeds.next());
  const std::unique_ptr<Player> player = make_player(temper, seeds.next());
  game.open(level.has_item_choice() ? level.select_scene_name() : level.scene_name());

  Run run;
  for (int step = 0; step < stall_steps && run.outcome == Outcome::none; ++step) {
    game.step(player->act(game.scene()));
    const Scene& scene = game.scene();
    if (const auto* record = scene.first<Degisken>(kinds::degisken)) watch(scene, *record, run);
  }
  return run;
}

void count(Tally& tally, const Run& run) {
  ++tally.runs;
  tally.steps += run.steps;
  if (run.outcome == Outcome::complete) {
    ++tally.won;
    tally.life_at_exit += run.life_at_end;
  } else if (run.outcome == Outcome::failed) {
    ++tally.lost;
    ++tally.lost_after_zone.at(run.last_zone);
  } else {
    ++tally.stalled;
  }
  if (run.last_zone != boss_zone) return;
  ++tally.reached_boss;
  tally.life_at_boss += run.life_at_boss;
  tally.purse_at_boss += run.purse_at_boss;
}

}  // namespace

std::vector<Tally> play(const Content& content, const Trials& trials) {
  const int levels = trials.last_level - trials.first_level + 1;
  const std::uint64_t seed = Random(trials.seed).next();

  std::vector<Run> runs(static_cast<std::size_t>(levels) * trials.runs);
  in_parallel(runs.size(), trials.jobs, [&](int index) {
    const int level = trials.first_level + index / trials.runs;
    const std::uint64_t place = std::uint64_t{level_count} * (index % trials.runs) + level;
    runs[index] = play_once(content, trials.temper, LevelId::numbered(level), Random(seed + place));
  });

  std::vector<Tally> tallies;
  for (const Run& run : runs) {
    if (tallies.empty() || tallies.back().runs == trials.runs) {
      tallies.push_back({.level = trials.first_level + static_cast<int>(tallies.size())});
    }
    count(tallies.back(), run);
  }
  return tallies;
}

}  // namespace grimbolt

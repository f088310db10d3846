/*
 * A command-line program that lets a player loose on a range of levels and prints one
 * comma-separated row per level. run() reads the options into Trials, hands them to play() and
 * formats the tallies; with --detail, detail_of() adds further columns. Bad names or levels throw
 * before any game starts, a stalled run after the table is out.
 */
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "common/program.h"
#include "players/trials.h"
#include "runtime/core/time.h"

namespace grimbolt {
namespace {

constexpr std::string_view usage =
    "playtest --player idle|careful|monkey [--levels A-B] [--runs K] [--seed S] [--jobs J] "
    "[--without ITEM] [--detail]";

constexpr std::string_view button_prefix = "item_";

/// `A-B`, or just `A`.
void read_levels(const std::string& range, Trials& trials) {
  std::istringstream words(range);
  char dash = '-';
  words >> trials.first_level;
  trials.last_level = trials.first_level;
  // For `5` the number ends the text, so this is skipped: the last level stays 5 and dash keeps
  // its initial value, which passes the check below.
  if (!words.eof()) words >> dash >> trials.last_level;
  // The whole text must be used up: `3-7x` leaves a letter over, and `3-` fails to read its second
  // number.
  if (!words || !words.eof() || dash != '-' || trials.first_level < 1 ||
      trials.first_level > trials.last_level || trials.last_level > level_count) {
    throw UsageError("no such levels: " + range);
  }
}

// Cuts by length without looking at the prefix, so each button name must begin with it.
std::string_view name_of(Item item) { return item_info(item).button.substr(button_prefix.size()); }

/// An item by its name in the code, which its button's name carries: `grenade` for `item_grenade`.
Item read_item(const std::string& name) {
  for (const ItemInfo& info : item_catalogue()) {
    if (name_of(info.item) == name) return info.item;
  }
  throw UsageError("no such item: " + name);
}

Trials read_trials(Arguments& arguments) {
  const auto player = arguments.option("--player");
  if (!player) throw UsageError("--player is missing");
  // Options that are not given keep the defaults of Trials, so without --levels every level is
  // played.
  Trials trials{.temper = temper_named(*player)};
  if (const auto range = arguments.option("--levels")) read_levels(*range, trials);
  trials.runs = arguments.integer("--runs", trials.runs, /*least=*/1);
  trials.seed = arguments.integer("--seed", 1);
  trials.jobs = arguments.integer("--jobs", trials.jobs, /*least=*/1);
  if (const auto item = arguments.option("--without")) trials.without = read_item(*item);
  return trials;
}

// Drops the fraction: mean(7, 2) is 3. A level that was never won has a count of 0, which gives 0
// instead of a division by zero.
long mean(long sum, int count) { return count > 0 ? sum / count : 0; }
double share(long part, long whole) { return whole > 0 ? static_cast<double>(part) / whole : 0; }

std::string detail_of(const Tally& tally) {
  // The columns must keep the order of the header in run(); the leading comma follows on from
  // mean_steps.
  std::string detail = fmt::format(",{},{},{},", mean(tally.life_at_boss, tally.reached_boss),
                                   mean(tally.purse_at_boss, tally.reached_boss),
                                   mean(tally.life_at_exit, tally.won));
  detail +=
      fmt::format("{:.3f},{:.3f},{:.1f},{:.1f},{:.3f},", share(tally.fight_steps, tally.steps),
                  share(tally.idle_steps, tally.steps), 1.0 * tally.longest_idle / steps_per_second,
                  static_cast<double>(tally.life_lost) / tally.runs,
                  share(tally.life_lost_to_boss, tally.life_lost));
  // All losses share one column, parted by spaces: ` 0:2 1:1` is two runs lost before any fight
  // and one with zone 1 as the last fought.
  for (int zone = 0; zone <= boss_zone; ++zone) {
    const int lost = tally.lost_after_zone.at(zone);
    if (lost > 0) detail += fmt::format(" {}:{}", zone, lost);
  }
  detail += ",";
  for (const ItemInfo& info : item_catalogue()) {
    const ItemUses::Count& count = tally.items.of(info.item);
    if (count.bought > 0)
      detail += fmt::format(" {}:{}/{}", name_of(info.item), count.bought, count.used);
  }
  return detail;
}

void run(Arguments& arguments) {
  const bool detail = arguments.flag("--detail");
  const Trials trials = read_trials(arguments);
  arguments.finish();

  const std::vector<Tally> tallies = play(Content(BAKED_ASSETS), trials);
  fmt::print("level,runs,won,lost,stalled,mean_steps{}\n",
             detail ? ",life_at_boss,purse_at_boss,life_at_exit,fight_share,idle_share,"
                      "longest_idle_s,life_lost,boss_share,zone:losses,items:bought/used"
                    : "");
  for (const Tally& tally : tallies) {
    fmt::print("{},{},{},{},{},{}{}\n", tally.level, tally.runs, tally.won, tally.lost,
               tally.stalled, mean(tally.steps, tally.runs), detail ? detail_of(tally) : "");
  }
  // stalled is a count, and any number but 0 passes as true.
  if (std::ranges::any_of(tallies, &Tally::stalled)) throw std::runtime_error("a run has stalled");
}

}  // namespace
}  // namespace grimbolt

int main(int argc, char** argv) {
  return grimbolt::run_program(grimbolt::run, {argc, argv}, grimbolt::usage);
}

#include "frontend/progress/potions.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/core/time.h"

namespace grimbolt {
namespace {

constexpr int minute = 60;
constexpr int seconds_per_potion = 6 * minute;
constexpr int countdown_start = seconds_per_potion - 1;
/// A minute is over when less than this is left of it.
constexpr double last_instant = 0.1;
/// A mere change of scene takes no longer than this, and is no time away.
constexpr int longest_pause = 2;

void set_countdown(Globals& globals, int seconds_left) {
  globals.minutes = seconds_left / minute;
  globals.seconds = seconds_left % minute;
}

}  // namespace

void spend_potion(Globals& globals) { --globals.iksir; }

void gain_potion(Globals& globals) {
  if (has_room_for_potion(globals)) ++globals.iksir;
}

void step_potion_countdown(Globals& globals) {
  if (!has_room_for_potion(globals)) return set_countdown(globals, countdown_start);

  globals.seconds -= 1.0 / steps_per_second;
  if (globals.seconds >= last_instant) return;
  if (globals.minutes > 0) {
    --globals.minutes;
    globals.seconds = minute;
  } else {
    gain_potion(globals);
    set_countdown(globals, countdown_start);
  }
}

void credit_time_away(Globals& globals, long long seconds_away) {
  if (seconds_away <= longest_pause) return;

  long long left = globals.minutes * minute + static_cast<int>(globals.seconds) - seconds_away;
  for (; left <= 0 && has_room_for_potion(globals); left += seconds_per_potion)
    gain_potion(globals);
  if (!has_room_for_potion(globals) || left > countdown_start) left = countdown_start;
  set_countdown(globals, static_cast<int>(left));
}

std::string potion_countdown_text(const Globals& globals) {
  // A minute that has just begun holds a full sixty seconds, which no clock shows.
  const int seconds = std::min(static_cast<int>(globals.seconds), minute - 1);
  return fmt::format("{:02}:{:02}", globals.minutes, seconds);
}

}  // namespace grimbolt

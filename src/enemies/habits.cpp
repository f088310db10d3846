/*
 * Paces what enemies do again and again: turning, sounding, firing. Each helper refers to its
 * enemy and has a gate of its own, so one wait does not hold up another.
 */
#include "enemies/habits.h"

namespace grimbolt {
namespace {

constexpr double look_ahead = 5;
constexpr double earshot = 240;
constexpr int shortest_breath = 15;
constexpr int longest_breath = 21;
constexpr int atis_hizi = 2;  ///< How many times as long a slowed enemy takes to reload.

}  // namespace

bool Pacing::steer() {
  Motion& motion = enemy_.motion;
  const bool picks = alarm0_.pass(patience_);
  if (picks) motion.set_direction(enemy_.random().pick({direction::left, direction::right}));

  const Facing way = enemy_.heading();
  // Tested after the pick, so a fresh direction that leads into a post is reversed in the same
  // step.
  if (enemy_.touches(kinds::kapi_kolon, {forward(way) * look_ahead, 0})) {
    motion.set_direction(direction_of(opposite(way)));
  }
  return picks;
}

void Voice::idle(SoundId sound, int silence) {
  const bool heard = enemy_.distance_to(enemy_.degisken().hero_position()) < earshot;
  // The gate is tried only within earshot, so a distant hero does not use up a sound.
  if (heard && ses_.pass(silence)) enemy_.play(sound);
}

void Voice::clamour(SoundId sound) {
  if (!ses_.is_open()) return;
  ses_.close_for(enemy_.random().between(shortest_breath, longest_breath));
  enemy_.play(sound);
}

bool Reload::pass(int interval) {
  return e_ates_.pass(enemy_.degisken().dusman_atis_hizi ? atis_hizi * interval : interval);
}

}  // namespace grimbolt

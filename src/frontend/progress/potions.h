#pragma once

// Potions are the energy that playing a level costs. They come back by a countdown, by time spent
// away from the game, and by video adverts.

#include <string>

#include "data/globals.h"

namespace grimbolt {

inline bool has_potion(const Globals& globals) { return globals.iksir > 0; }
inline bool has_room_for_potion(const Globals& globals) { return globals.iksir < max_potions; }

/// There must be one to spend.
void spend_potion(Globals& globals);
/// Gives none beyond the most that can be held.
void gain_potion(Globals& globals);

/// Runs the countdown for one step. It rests at its start while there is no room for a potion.
void step_potion_countdown(Globals& globals);

/// Runs the countdown for the time since it was saved. A clock that was set back changes nothing.
void credit_time_away(Globals& globals, long long seconds_away);

/// Such as "03:07".
std::string potion_countdown_text(const Globals& globals);

}  // namespace grimbolt

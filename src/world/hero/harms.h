/*
 * Lists what each hit takes from vest, helmet and life for the four ways of wearing armour. Within
 * a table every case adds up to the same total, so armour only moves part of the cost away from
 * life: a golem's blow is 10 + 5, 7 + 5 + 3, 7 + 8 or 15. Keep the sums equal when changing a
 * number.
 */
#pragma once

#include "world/harm.h"

// What each blow, blast and thrown thing costs the hero.

namespace grimbolt {

/// A zombie's blow.
inline constexpr Harm zombi_verdigi_hasar{
    .vest_only = {.vest = 5, .life = 5},
    .both = {.vest = 5, .helmet = 1, .life = 4},
    .helmet_only = {.helmet = 2, .life = 8},
    .neither = {.life = 10},
};

/// A dog's bite.
inline constexpr Harm kopek_verdigi_hasar{
    .vest_only = {.vest = 2, .life = 3},
    .both = {.vest = 2, .helmet = 1, .life = 2},
    .helmet_only = {.helmet = 1, .life = 4},
    .neither = {.life = 5},
};

/// A golem's blow.
inline constexpr Harm golem_verdigi_hasar{
    .vest_only = {.vest = 10, .life = 5},
    .both = {.vest = 7, .helmet = 5, .life = 3},
    .helmet_only = {.helmet = 7, .life = 8},
    .neither = {.life = 15},
};

/// A guard's blow.
inline constexpr Harm guard_verdigi_hasar{
    .vest_only = {.vest = 8, .life = 4},
    .both = {.vest = 8, .helmet = 2, .life = 2},
    .helmet_only = {.helmet = 4, .life = 8},
    .neither = {.life = 12},
};

/// A skeleton's blow.
inline constexpr Harm skeleton_verdigi_hasar{
    .vest_only = {.vest = 4, .life = 6},
    .both = {.vest = 4, .helmet = 2, .life = 4},
    .helmet_only = {.helmet = 2, .life = 8},
    .neither = {.life = 10},
};

// Charged once for each axe, since the axe is removed as it hits.
inline constexpr Harm axe_harm{
    .vest_only = {.vest = 5, .life = 5},
    .both = {.vest = 5, .helmet = 2, .life = 3},
    .helmet_only = {.helmet = 3, .life = 7},
    .neither = {.life = 10},
};

// Differs from the axe only when both pieces are worn: the helmet takes 3 instead of 2 and life
// loses 2 instead of 3.
inline constexpr Harm rock_harm{
    .vest_only = {.vest = 5, .life = 5},
    .both = {.vest = 5, .helmet = 3, .life = 2},
    .helmet_only = {.helmet = 3, .life = 7},
    .neither = {.life = 10},
};

inline constexpr Harm mummy_fire_harm{
    .vest_only = {.vest = 4, .life = 3},
    .both = {.vest = 3, .helmet = 3, .life = 1},
    .helmet_only = {.helmet = 3, .life = 4},
    .neither = {.life = 7},
};

/// A mine's or a sheep's blast.
inline constexpr Harm blast_harm{
    .vest_only = {.vest = 10, .life = 10},
    .both = {.vest = 5, .helmet = 5, .life = 10},
    .helmet_only = {.helmet = 5, .life = 15},
    .neither = {.life = 20},
};

// Charged again every 30 steps while he stays in a trap. Without armour, eight hits leave 4 of 100
// life and the ninth kills.
inline constexpr Harm trap_harm{
    .vest_only = {.vest = 7, .life = 5},
    .both = {.vest = 5, .helmet = 3, .life = 4},
    .helmet_only = {.helmet = 5, .life = 7},
    .neither = {.life = 12},
};

}  // namespace grimbolt

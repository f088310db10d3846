/*
 * Keeps one starting purse for each level in a flat table in the order of play, whose length is
 * checked against level_count at build time.
 */
#include "data/starting_purses.h"

namespace grimbolt {
namespace {

/// Stage by stage, under each chapter's number.
// clang-format off
constexpr auto purses = std::to_array<int>({
  /*  1 */  0,  0,  0,
  /*  2 */  0,  0,  0,
  /*  3 */  0,  0,  0,
  /*  4 */  0,  0,  0,
  /*  5 */  0,  0,  0,
  /*  6 */  0,  0,  0,
  /*  7 */  0,  0,  0,
  /*  8 */  5,  5,  5,
  /*  9 */  5,  1, 20,
  /* 10 */  0,  0,  0,
  /* 11 */  0,  1, 30,
  /* 12 */  0,  1, 10,
  /* 13 */  0,  0, 15,
  /* 14 */  0,  0,  5,
  /* 15 */  0,  0, 10,
  /* 16 */  0,  5,  0,
  /* 17 */  5,  0,  7,
  /* 18 */  0,  5,  5,
  /* 19 */ 15, 35, 15,
  /* 20 */  0,  0,  5,
  /* 21 */  1,  1, 25,  1,
  /* 22 */  1,  5,  1,  0,
  /* 23 */  0,  5,  1,  1,
  /* 24 */  1,  1,  1, 10,
  /* 25 */  1,  1,  0, 15,  0,  5,
  /* 26 */  1, 20, 15,  0,
  /* 27 */  1, 10,  0,  0,
  /* 28 */  1, 15,  1, 50,  5, 20,
  /* 29 */  5,  1,  1,
});
// clang-format on

static_assert(purses.size() == level_count);

}  // namespace

// Numbers count from 1 and the table from 0: chapter 8, stage 1 is 7 * 3 + 1 = 22, so index 21,
// which holds 5. A number outside the table makes at() throw.
int starting_purse(LevelId level) {
  return purses.at(static_cast<std::size_t>(level.number() - 1));
}

}  // namespace grimbolt

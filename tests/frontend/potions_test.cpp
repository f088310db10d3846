/*
 * Checks the potion countdown in its two forms, one step at a time during play and in one go for
 * time spent away. Both work on plain globals, so no game is started. Five potions are the most,
 * and with them the countdown rests at 05:59.
 */
#include "frontend/progress/potions.h"

#include <gtest/gtest.h>

#include <set>

namespace grimbolt {
namespace {

TEST(Potions, CountdownShowsEverySecondThenGivesAPotionAndRests) {
  Globals globals{.iksir = 4};
  std::set<std::string> shown;
  int steps = 0;
  for (; globals.iksir == 4; ++steps) {
    shown.insert(potion_countdown_text(globals));
    step_potion_countdown(globals);
  }
  // The tolerance of 0.05 seconds is one and a half steps. The 360 different texts are those from
  // 05:59 down to 00:00.
  EXPECT_NEAR(steps / 30.0, 358.6, 0.05);
  EXPECT_EQ(shown.size(), 360);
  EXPECT_FALSE(shown.contains("04:60"));
  EXPECT_TRUE(shown.contains("03:07"));

  // A step with five potions must change nothing, so the globals still equal the defaults.
  step_potion_countdown(globals);
  EXPECT_EQ(globals, Globals{});
}

TEST(Potions, TimeAwayRunsTheCountdown) {
  struct Case {
    Globals saved;
    long long away;
    int potions;
    const char* countdown;
  };
  // From 03:00, 400 seconds pass the end by 220, which leaves 140 of the next 360, or 02:20. An
  // absence of two seconds or a clock set back changes nothing, and a huge one stops at five
  // potions.
  const Case cases[] = {
      {{.iksir = 2, .minutes = 3, .seconds = 0}, 400, 3, "02:20"},
      {{.iksir = 2, .minutes = 0, .seconds = 30}, 400, 4, "05:50"},
      {{.iksir = 0, .minutes = 0, .seconds = 30}, 30, 1, "05:59"},
      {{.iksir = 4, .minutes = 0, .seconds = 30}, 30, 5, "05:59"},
      {{.iksir = 3, .minutes = 0, .seconds = 30}, 400, 5, "05:59"},
      {{.iksir = 4, .minutes = 1, .seconds = 0}, 30, 4, "00:30"},
      {{.iksir = 1, .minutes = 1, .seconds = 0}, 300'000'000'000, 5, "05:59"},
      {{.iksir = 1, .minutes = 0, .seconds = 1}, 2, 1, "00:01"},
      {{.iksir = 1, .minutes = 2, .seconds = 5}, -9000, 1, "02:05"},
  };
  for (auto [globals, away, potions, countdown] : cases) {
    SCOPED_TRACE(potion_countdown_text(globals) + ", away " + std::to_string(away));
    credit_time_away(globals, away);
    EXPECT_EQ(globals.iksir, potions);
    EXPECT_EQ(potion_countdown_text(globals), countdown);
  }
}

}  // namespace
}  // namespace grimbolt

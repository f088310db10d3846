#include <gtest/gtest.h>

#include "app/local_services/local_services.h"
#include "frontend/progress/save_file.h"
#include "players/monkey.h"
#include "runtime/platform/device_canvas.h"
#include "runtime/platform/null_device.h"
#include "support/test_game.h"

// The monkey is set down on every screen in turn and goes wherever his taps lead, through the
// dialogs and adverts too. The sanitizers and the game's own exceptions are the judges.

namespace grimbolt {
namespace {

constexpr int shares = 8;  // So that they can run side by side.
constexpr int steps_from_each_scene = 5000;
constexpr int steps_between_pictures = 50;

/// A player far into the game, with every option on or off by the seed.
void furnish(Game& game, Random& random) {
  const SaveFile file = save_file_of(game.state());
  file.set_level(random.between(1, all_levels_completed));
  for (const Option option : {Option::turkish, Option::high_graphics, Option::blood}) {
    file.set_option(option, random.pick({false, true}));
  }
  for (Item& slot : game.state().globals.items) slot = random.pick(item_catalogue()).item;
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothingInAMillionSteps) {
  NullDevice device;
  DeviceCanvas canvas(device, BAKED_ASSETS);
  for (std::size_t index = GetParam(); index < content().scenes.size(); index += shares) {
    const SceneEntry& start = content().scenes[index];
    SCOPED_TRACE(start.name);
    Random random(index);
    Monkey monkey(random.next());
    OfflineServices offline;
    LocalServices local(content().settings, offline.storage, offline.notices);
    SilentAudio audio;
    Game game(content(), local.with(offline.http, offline.calendar), audio, random.next());
    furnish(game, random);
    game.open(start);

    for (int step = 0; step < steps_from_each_scene && !game.ended(); ++step) {
      local.step(game, monkey.fidget());
      const Globals& globals = game.state().globals;
      ASSERT_TRUE(globals.iksir >= 0 && globals.iksir <= max_potions) << globals.iksir;
      if (step % steps_between_pictures != 0) continue;
      if (random.pick({true, false, false})) canvas.lose_targets();
      local.draw(game, canvas);
      canvas.end_picture();
    }
    game.end();
  }
}

INSTANTIATE_TEST_SUITE_P(Sturdy, MonkeyTest, testing::Range(0, shares));

}  // namespace
}  // namespace grimbolt

#include <gmock/gmock.h>

#include <set>

#include "frontend/progress/save_file.h"
#include "players/campaigner.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

TEST(Campaign, LeadsFromANewSaveFileThroughEverySceneToTheLast) {
  TestGame run;
  run.game.start();
  Campaigner player(run.game, run.device);
  std::set<std::string> seen{run.scene().name()};
  for (int step = 0; step < 3'000'000 && !player.finished(); ++step) {
    player.step();
    if (run.scene().now() == 0) seen.insert(run.scene().name());
  }

  ASSERT_TRUE(player.finished()) << "stuck in " << run.scene().name();
  EXPECT_EQ(seen.size(), 214);
  EXPECT_THAT(*run.device.storage.read(save_file_name), testing::HasSubstr("Level=100"));
  EXPECT_EQ(run.device.achievements.scores.size(), level_count);
  // All but the one for finishing level 98 with a full purse, which takes more than care.
  const std::vector<std::string>& posted = run.device.achievements.posted;
  EXPECT_GE(std::set(posted.begin(), posted.end()).size(), 55);
}

}  // namespace
}  // namespace grimbolt

#include <gtest/gtest.h>

#include "support/picture.h"

namespace grimbolt {
namespace {

constexpr Kind light{"light"};

/// The hero in the fight of a lit room on the bottom floor; the room beside it has no lamp.
struct LitFight : Filmed {
  explicit LitFight(Graphics quality) {
    globals().graphics = quality;
    open_level(R"(room = [
      { zone = 1, door = 1000, far = 600, lamp = 800, enemy_zombi_1 = [700, 760] },
      { zone = 2, door = 600, far = 200 },
    ])");
    put_hero(Storey::bottom, 1011);
    EXPECT_TRUE(run_until([&] { return degisken().savas(1); }, 60));
    step(30);
  }

  Vec2 lamp() const { return the(kinds::lamba).position; }

  /// What is seen there with the darkness, over what is seen without it.
  double light_kept(Vec2 at) {
    const double dark = patch(at).brightness();
    the(light).visible = false;
    const double bright = patch(at).brightness();
    the(light).visible = true;
    return dark / bright;
  }
};

TEST(LevelPicture, TheDarkLiesOverTheBuildingBelowTheHudAndOutsideTheLampsCone) {
  LitFight fight(Graphics::high);
  constexpr double dusk = 180.0 / 255;
  constexpr double tolerance = 0.02;
  EXPECT_NEAR(fight.light_kept({400, 590}), dusk, tolerance);  // The dark room beside.
  EXPECT_NEAR(fight.light_kept({640, 300}), dusk, tolerance);  // The floor above.
  EXPECT_NEAR(fight.light_kept({600, 60}), 1, tolerance);      // The HUD.
  EXPECT_NEAR(fight.light_kept(fight.lamp() + Vec2{0, 15}), 1, 0.1);
  EXPECT_GT(fight.light_kept(fight.lamp() + Vec2{-80, 100}), dusk + 0.05);  // Its edge.
}

// The dark comes with high graphics alone: a room without a lamp looks the same on medium as on
// high with the dark taken away.
TEST(LevelPicture, MediumGraphicsLeaveTheBuildingUndarkened) {
  LitFight medium(Graphics::medium);
  LitFight high(Graphics::high);
  high.the(light).visible = false;
  for (const Vec2 at : {Vec2{400, 590}, Vec2{640, 300}}) {
    EXPECT_LT(difference(medium.patch(at), high.patch(at)), 1) << at.x << ", " << at.y;
  }
}

TEST(LevelPicture, TheHeroStandsInFrontOfTheBuildingOnEitherQuality) {
  for (const Graphics quality : {Graphics::high, Graphics::medium}) {
    SCOPED_TRACE(static_cast<int>(quality));
    LitFight fight(quality);
    const Vec2 chest = fight.hero().position + Vec2{0, -45};
    const Patch seen = fight.patch(chest);
    fight.hero().visible = false;
    const Patch behind = fight.patch(chest);
    EXPECT_GT(difference(seen, behind), 20);
  }
}

}  // namespace
}  // namespace grimbolt

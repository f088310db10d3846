/*
 * Sets armed enemies against the hero in a small arena and checks what they fire: muzzle, rate,
 * aim and the harm done. A test usually provokes a zone with the hero at a chosen x, places an
 * enemy, and lets arrivals step the arena while it collects the shots. The look of a placed
 * soldier varies, so recruit and recruit_kneeler place and remove soldiers until one fits. The
 * hero has to be in position before a soldier takes his first step, because distance decides
 * whether he kneels.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "enemies/armed/shots.h"
#include "support/arena.h"

namespace grimbolt {
namespace {

using Arrivals = std::vector<Arena::Arrival>;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr LevelId every_weapon{29, 3};
constexpr Kind legs{"enemy_bacak"};

/// Degrees above the level, whichever way they fly.
std::set<double> elevations(const Arrivals& shots) {
  // A shot to the left is mirrored, so 5 degrees below the level reads -5 on both sides:
  // direction::left + 5 gives left - (left + 5), and 355 to the right gives remainder(355, 360).
  // The set is sorted, so its first element is the lowest aim.
  std::set<double> seen;
  for (const auto& shot : shots) {
    const bool leftward = shot.direction > direction::up && shot.direction < direction::down;
    seen.insert(std::remainder(leftward ? direction::left - shot.direction : shot.direction, 360));
  }
  return seen;
}

/// Places soldiers until one has that look.
Enemy& recruit(Arena& arena, SpriteId look, int zone, double x) {
  // There is no limit on the tries, so the arena's level must be one that hands out this look.
  while (true) {
    Enemy& soldier = arena.place(kinds::enemy_body, zone, x);
    if (soldier.sprite() == look) return soldier;
    soldier.remove();
  }
}

TEST(SoldierFire, EachWeaponFiresFromItsMuzzleAtItsOwnRate) {
  struct Case {
    SpriteId look;
    Kind shot;
    std::size_t at_once;
    // Offset from the soldier's position: x counts towards the hero, and a negative y lies above.
    Vec2 muzzle;
    std::pair<int, int> interval;
  };
  for (const auto& [look, shot, at_once, muzzle, interval] : {
           Case{"spr_enemy_pistol"_sprite, kinds::bullet_e, 1, {45, -28}, {15, 20}},
           Case{"spr_enemy_shotgun"_sprite, kinds::bullet_e, 3, {40, -7}, {30, 35}},
           Case{"spr_enemy_fast_shotgun"_sprite, kinds::bullet_e, 3, {33, -12}, {15, 20}},
           Case{"spr_enemy_minigun"_sprite, kinds::bullet_e, 1, {44, -10}, {2, 3}},
           Case{"spr_enemy_bazooka"_sprite, kinds::bullet_bazooka_e, 1, {35, -26}, {60, 65}},
       }) {
    for (const int zone : {2, 5}) {
      for (const int slowed : {1, 2}) {
        SCOPED_TRACE(testing::Message() << look.text() << " in zone " << zone << " x" << slowed);
        // The sign of the side the hero is on. With -1 he stands at 600 - 240 = 360, and a
        // pistol's muzzle is expected at place.x - 45.
        const double way = -forward(way_along(storey_of_zone(zone)));
        Arena arena(1, every_weapon);
        arena.provoke(zone, 600 + way * 240);  // Too near for him to kneel.
        arena.degisken().dusman_atis_hizi = slowed == 2;
        const Vec2 place = recruit(arena, look, zone, 600).position;

        // The window is one step longer than the longest interval, so two volleys must fall in it
        // and no third: a slowed shotgun gets 35 * 2 + 1 = 71 steps for 2 * 3 shots. This checks
        // the upper end of the interval, the last expectation the lower.
        const Arrivals shots = arena.arrivals(shot, interval.second * slowed + 1);
        ASSERT_EQ(shots.size(), 2 * at_once);
        EXPECT_NEAR(shots[0].from.x, place.x + way * muzzle.x, 1e-9);
        EXPECT_NEAR(shots[0].from.y, place.y + muzzle.y, 1e-9);
        EXPECT_GT(way * unit_vector(shots[0].direction).x, 0.9);
        EXPECT_GE(shots.back().step - shots[0].step, interval.first * slowed);
      }
    }
  }
}

TEST(SoldierFire, IsTruerUnderALampAndASniperMakesDoWithAny) {
  struct Case {
    SpriteId look;
    int lamp;
    bool lit;
  };
  // Lamp 8 hangs in another zone: it does not help the pistol in zone 5 but is enough for the
  // sniper, and 0 hangs none. A row with false needs at least one shot outside the narrow range,
  // hence the long run.
  for (const auto& [look, lamp, lit] : {
           Case{"spr_enemy_pistol"_sprite, 5, true},
           Case{"spr_enemy_pistol"_sprite, 8, false},
           Case{"spr_enemy_sniper"_sprite, 8, true},
           Case{"spr_enemy_sniper"_sprite, 0, false},
       }) {
    Arena arena(1, every_weapon);
    arena.provoke(5, 200);
    if (lamp > 0) arena.hang_lamp(lamp);
    recruit(arena, look, 5, 1100);
    const bool all_true = testing::Value(elevations(arena.arrivals(kinds::bullet_e, 600)),
                                         Each(AllOf(Ge(-5), Le(7))));
    EXPECT_EQ(all_true, lit) << look.text() << " with lamp " << lamp;
  }
}

/// Places soldiers with that look until one kneels, which he does at once so far from the hero.
Enemy& recruit_kneeler(Arena& arena, SpriteId look, int zone) {
  while (true) {
    Enemy& soldier = recruit(arena, look, zone, 600);
    // Kneeling changes the sprite, so a look that is the same after this step means that he stayed
    // upright.
    arena.endure(1);
    if (soldier.sprite() != look) return soldier;
    soldier.remove();
  }
}

TEST(SoldierFire, AKneelingDeagleDiffersBySideAndLight) {
  struct Case {
    int zone;
    bool lit;
    double muzzle_dy;
    double lowest_aim;
  };
  // The lowest aim is compared exactly, so the run must be long enough for the bottom of the
  // spread to come up. A lamp raises it in both zones, from -13 or -12 to -4, but moves the muzzle
  // in zone 2 alone.
  for (const auto& [zone, lit, muzzle_dy, lowest_aim] : {
           Case{2, true, -10, -4},
           Case{2, false, -20, -13},
           Case{5, true, -20, -4},
           Case{5, false, -20, -12},
       }) {
    SCOPED_TRACE(testing::Message() << "zone " << zone << " lit " << lit);
    Arena arena(1, every_weapon);
    arena.provoke(zone, zone == 5 ? 200 : 1100);
    if (lit) arena.hang_lamp(zone);
    const Enemy& soldier = recruit_kneeler(arena, "spr_enemy_deagle"_sprite, zone);
    const Arrivals shots = arena.arrivals(kinds::bullet_e, 2000);
    EXPECT_NEAR(shots.at(0).from.y - soldier.position.y, muzzle_dy, 1e-9);
    EXPECT_EQ(*elevations(shots).begin(), lowest_aim);
  }
}

TEST(Soldier, WalksStandsOrKneelsAndHisLegsGoWithHim) {
  Arena arena;
  arena.provoke(2, 1100);
  for (int count = 0; count < 100; ++count) arena.place(kinds::enemy_body, 2, 300);
  arena.endure(10);
  int walking = 0;
  int kneeling = 0;
  for (const Entity& soldier : arena.scene().all(kinds::enemy_body)) {
    // Ten steps at one unit each take a walker from 300 to 310.
    walking += soldier.position.x == 310 ? 1 : 0;
    kneeling += soldier.sprite() == "spr_enemy_comelik_pistol"_sprite ? 1 : 0;
  }
  EXPECT_NEAR(walking, 34, 12);
  EXPECT_NEAR(kneeling, 34, 12);
  // A kneeling soldier has no separate legs.
  EXPECT_EQ(arena.count(legs), 100 - kneeling);
  EXPECT_EQ(std::ranges::count(arena.scene().all(legs), Vec2{310, 606}, &Entity::position),
            walking);

  // Those who waited for the hero set off when he is near, and nobody slides.
  arena.provoke(2, 520);
  arena.endure(10);
  int moving = 0;
  for (const Entity& soldier : arena.scene().all(kinds::enemy_body)) {
    moving += soldier.motion.at_rest() ? 0 : 1;
    EXPECT_EQ(soldier.animation.speed, soldier.motion.speed());
  }
  EXPECT_GT(moving, walking);

  // Over his corpse they hold their fire, and all who can, wander.
  arena.degisken().player_life = 0;
  // Counted before the next step, so shots heard while the hero lived do not matter.
  const int fired = arena.audio.count("snd_pistol_shot"_sound);
  arena.step(30);
  EXPECT_EQ(arena.audio.count("snd_pistol_shot"_sound), fired);
  for (const Entity& soldier : arena.scene().all(kinds::enemy_body)) {
    EXPECT_EQ(soldier.motion.at_rest(), soldier.sprite() != "spr_enemy_pistol"_sprite);
  }
}

TEST(Soldier, OnlyInZoneOneHoldsHisFireAtTheKnife) {
  for (const int zone : {1, 2}) {
    Arena arena;
    arena.provoke(zone, 630);
    const Enemy& soldier = arena.place(kinds::enemy_body, zone, 600);
    arena.endure(40);
    EXPECT_EQ(arena.audio.count("snd_pistol_shot"_sound) > 0, zone != 1);
    EXPECT_EQ(soldier.position.x, 600);
    EXPECT_EQ(soldier.life(), 100) << "the hero shows no stab";
  }
}

TEST(EnemyRocket, HurtsOnceByTheArmourAndNotThroughTheRiotShield) {
  struct Case {
    bool vest;
    bool helmet;
    bool riot_shield;
    std::array<int, 3> life_vest_helmet;
  };
  // The rocket costs 20 in each row without the riot shield, and armour shifts where it is taken
  // from: 10 + 10 with the vest, 15 + 5 with the helmet, 9 + 7 + 4 with both.
  for (const auto& [vest, helmet, riot_shield, left] : {
           Case{false, false, false, {80, 50, 50}},
           Case{true, false, false, {90, 40, 50}},
           Case{false, true, false, {85, 50, 45}},
           Case{true, true, false, {91, 43, 46}},
           Case{false, false, true, {100, 50, 50}},
       }) {
    Arena arena;
    arena.provoke(2, 600);
    Degisken& level = arena.degisken();
    level.shield = vest;
    level.kask = helmet;
    level.shieldbar = level.kaskbar = 50;
    level.swat_kalkan = riot_shield;
    if (riot_shield) arena.scene().spawn(kinds::item_player_swat_1, arena.hero().position);
    // At 30 a step the rocket covers the 300 units to the hero in about ten steps; the rest of the
    // 60 would reveal a second hit.
    arena.scene().spawn<BulletBazookaE>({300, 590}).motion.set_speed(30);
    arena.step(60);
    EXPECT_EQ((std::array{level.player_life, level.shieldbar, level.kaskbar}), left);
    EXPECT_EQ(arena.audio.count("snd_bazooka_explode"_sound), 1);
  }
}

TEST(Throwers, KeepTheirBeatAndLeaveNothingInTheAir) {
  struct Case {
    Kind thrower;
    Kind missile;
    std::pair<int, int> interval;
    std::pair<double, double> elevation;
  };
  for (const auto& [thrower, missile, interval, elevation] : {
           Case{kinds::enemy_guard, kinds::balta, {30, 35}, {-5, 5}},
           Case{kinds::enemy_golem, kinds::kaya, {30, 30}, {15, 40}},
       }) {
    Arena arena;
    arena.provoke(5, 200);
    arena.hang_lamp(5);
    arena.place(thrower, 5, 1000);
    const Arrivals thrown = arena.arrivals(missile, 400);
    EXPECT_THAT(thrown.at(1).step - thrown.at(0).step,
                AllOf(Ge(interval.first), Le(interval.second)));
    EXPECT_THAT(elevations(thrown), Each(AllOf(Ge(elevation.first), Le(elevation.second))));
    // The elevations lose the side, so it is checked apart: the hero at 200 is left of the thrower
    // at 1000.
    EXPECT_LT(unit_vector(thrown[0].direction).x, 0);

    arena.degisken().end_all_fights();
    arena.endure(100);
    EXPECT_EQ(arena.count(missile), 0);
  }
}

TEST(Drone, ShootsDownAtTheHeroOnItsFloorAndFallsOnceHeIsAbove) {
  Arena arena;
  arena.provoke(4, 600);
  arena.degisken().dusman_atis_hizi = true;
  Enemy& drone = arena.place(kinds::enemy_drone, 4, 600);
  drone.motion.set_speed(0);
  EXPECT_GT(arena.endure(300), 0);
  EXPECT_EQ(arena.audio.count("snd_drone_ates"_sound), 10);

  // One place is 200 to the side, the other straight below but 10 lower. Ten shots in 300 steps
  // make one in 30, so these 60 steps would have held two.
  for (const Vec2 out_of_sight : {Vec2{800, walking_y.middle}, Vec2{600, walking_y.middle + 10}}) {
    arena.hero().position = out_of_sight;
    arena.endure(60);
    EXPECT_EQ(arena.audio.count("snd_drone_ates"_sound), 10);
  }

  // A smaller y is higher, so the hero is now just above the drone.
  arena.hero().position.y = drone.position.y - 1;
  arena.step();
  EXPECT_EQ(arena.count(kinds::enemy_drone), 0);
  EXPECT_EQ(arena.audio.count("snd_drone_die"_sound), 1);
}

}  // namespace
}  // namespace grimbolt

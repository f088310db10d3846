/*
 * Pins down what the kinds of enemy lose to the sources of harm, how soon they can be hurt again,
 * and which coins and pictures come of it. An Ordeal owns an arena with one victim; its suffer
 * holds the victim and a source made by conjure on one spot, steps the arena, and records losses
 * in hits and coins in drops. The table is the expected outcome, and expect_cell compares an
 * ordeal with one cell of it. Item flags have to be set on the level before suffer runs. Later
 * tests cover items, single frames, shed pictures and the clock bomb, some by tapping or stepping
 * the arena directly.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "combat/player_shots.h"
#include "hud/puan.h"
#include "support/arena.h"
#include "support/screen.h"
#include "world/building/oda_kor.h"
#include "world/effects/blood_controller.h"
#include "world/effects/burst.h"

namespace grimbolt {
namespace {

constexpr Kind soldier = kinds::enemy_body;
constexpr Kind zombie = kinds::enemy_zombi;
constexpr Kind sheep = kinds::enemy_sheep;
constexpr Kind dog = kinds::enemy_kopek;
constexpr Kind golem = kinds::enemy_golem;
constexpr Kind guard = kinds::enemy_guard;
constexpr Kind mummy = kinds::enemy_mummy;
constexpr Kind drone = kinds::enemy_drone;
constexpr Kind skeleton = kinds::enemy_skeleton_1;
constexpr Kind boss = kinds::boss;
constexpr std::array every_kind{soldier, zombie, sheep, dog,      golem,
                                guard,   mummy,  drone, skeleton, boss};

constexpr Kind knife = kinds::player_body;
constexpr Kind rocket = kinds::p_bazooka_patlama;

/// Puts a source of harm at a place.
Entity& conjure(Arena& arena, Kind source, Vec2 at) {
  Scene& scene = arena.scene();
  if (source == knife) {
    // The knife is the hero himself, so he is moved and not spawned. He is put on the storey that
    // the height belongs to, not at the exact y.
    arena.put_hero(storey_at(at.y), at.x);
    return arena.hero();
  }
  if (source == rocket || source == kinds::enemy_sheep_die) {
    return scene.spawn<Burst>(at, BurstType{source, "spr_enemy_sheep_die"_sprite});
  }
  if (source.text().starts_with("bullet")) {
    return scene.spawn<PlayerShot>(at, source, "spr_bullet_b"_sprite);
  }
  Entity& thing = scene.spawn(source, at);
  // Both flags have to be set before the tap that switches it on.
  if (source == kinds::oda_kor) {
    arena.degisken().elec_active = arena.degisken().elec_click = true;
    arena.tap(thing);
  }
  return thing;
}

// One loss of life: step is the scene's clock when the loss was seen, and life is the amount
// taken, not what is left.
struct Hit {
  long step;
  double life;
};

// A coin as it left the victim: its number, and its height relative to the victim's spot, negative
// when above.
struct PickUp {
  int grade;
  double dy;
  bool operator==(const PickUp&) const = default;
  friend void PrintTo(const PickUp& it, std::ostream* out) { *out << it.grade << " at " << it.dy; }
};

/// One enemy, held on the spot with one source of harm held on it.
class Ordeal {
 public:
  Ordeal(Kind kind, int zone, std::uint64_t seed = 1) : arena(seed) {
    arena.provoke(zone, 1000);
    arena.degisken().savas(zone) = false;
    arena.step();
    victim = arena.place(kind, zone, 600);
    // A mummy may be hidden, and blasts such as patlama then pass it by.
    victim->visible = true;
    spot = victim->position;
  }

  /// A blast is held at `frame`, if one is given.
  void suffer(Kind source, int steps, std::optional<double> frame = {}, Vec2 aside = {}) {
    Ref<> thing;
    // Ends early once the victim is gone or out of life, so a fatal first hit leaves a single
    // entry in hits however many steps were asked for.
    for (int done = 0; done < steps && victim && victim->life() > 0; ++done) {
      const double before = victim->life();
      // Put back before each step, as an enemy that walks would change its distance from the
      // source.
      victim->position = spot;
      // A shot is gone once it has hit, which empties the Ref, so the next round makes a new one.
      // That lets a bullet hit again after one step. The frame is held anew each round for the
      // same reason.
      if (!thing) thing = conjure(arena, source, spot + aside);
      if (frame) thing->animation.hold(*frame);
      arena.endure(1);
      // The loss is not cut off at zero life: a soldier with 100 takes 30 from the rocket four
      // times and ends at -20, so his last hit counts 30 as well.
      if (victim && victim->life() < before) {
        hits.push_back({arena.scene().now(), before - victim->life()});
      }
      // Coins are removed as they are recorded, so none is counted again in the next round. Taking
      // off the velocity for the steps already flown gives the height at which the coin began.
      for (Entity& coin : arena.scene().all(Puan::own_kind)) {
        drops.push_back(
            {coin.number(), coin.position.y - coin.motion.velocity().y * flown(source) - spot.y});
        coin.remove();
      }
    }
    // The hero stays, since the knife was not spawned for this call.
    if (thing && source != knife) thing->remove();
  }

  Arena arena;
  Ref<Enemy> victim;
  Vec2 spot;
  std::vector<Hit> hits;
  std::vector<PickUp> drops;

 private:
  /// A guard drops his in his step, so it has already moved once.
  double flown(Kind source) const { return source == knife && victim->kind() == guard ? 1 : 0; }
};

constexpr int never_again = 0;  // Also for a hit that kills.

/// What one source does to one kind.
struct Cell {
  Kind kind;
  std::pair<int, int> life;  ///< The least and the most that a hit takes.
  // Steps from the first hit to the second. 0 is free to mean none, because two recorded hits are
  // at least one step apart.
  int again_after = never_again;
  struct {
    int grade = 0;
    double dy = 0;
    // Used on the top storey. {3, -85, 50} puts the coin 85 above the spot on the other storeys
    // but 50 below it there; if left out, it equals dy.
    double top_dy = dy;
    int every = 1;  ///< In hits.
  } drop;
};

/// The kinds that a row does not name are immune.
struct Row {
  Kind source;
  // If empty, the animation is left to run by itself.
  std::optional<double> frame;
  std::vector<Cell> cells;
};

// Shots are fired under the headshot item, which takes the roll out of them.
std::vector<Cell> shot_cells(int again_after, bool hits_drone) {
  // The kinds marked never_again die of the first 100. The others are hit again after again_after
  // steps, which the table sets to 1 for the plain bullets and 10 for the sniper ones.
  std::vector<Cell> cells{{soldier, {100, 100}, never_again, {3, -65, 40}},
                          {zombie, {100, 100}, again_after, {1, -65, 40}},
                          {sheep, {100, 100}, never_again, {3, -65}},
                          {dog, {100, 100}, never_again, {3, -65}},
                          {golem, {100, 100}, again_after, {3, -65, 60}},
                          {guard, {100, 100}, again_after, {3, -85, 50}},
                          {mummy, {100, 100}, again_after, {1, -65, 40}},
                          {boss, {100, 100}, again_after, {3, 40}}};
  if (hits_drone) cells.push_back({drone, {100, 100}, never_again, {3, -65}});
  return cells;
}

// A row with a frame speaks for that frame alone, so a source may have several rows. The empty one
// for mayin_patlama at 9 asserts that nobody is hurt there. Two different numbers, as in {750,
// 1000}, bound a loss that varies. The skeleton is named under the knife alone, so it must come
// through everything else unhurt.
const std::vector<Row> table{
    {kinds::bullet_b, {}, shot_cells(1, true)},
    {kinds::bullet_b2, {}, shot_cells(1, true)},
    {kinds::bullet_b3, {}, shot_cells(1, true)},
    {kinds::bullet_sniper, {}, shot_cells(10, false)},
    {kinds::bullet_sniper2, {}, shot_cells(10, false)},
    {knife,
     {},
     {{soldier, {80, 80}, 30, {1, -65, 40}},
      {zombie, {80, 80}, 30, {1, -65, 40}},
      {dog, {80, 80}, 30, {1, -65, 20}},
      {golem, {100, 100}, 30, {1, -72, 40}},
      {guard, {100, 100}, 30, {1, -85, 40}},
      {mummy, {80, 80}, 30, {1, -75, 40}},
      {skeleton, {50, 50}, 30, {1, -55, 40}}}},
    {rocket,
     0,
     {{soldier, {30, 30}, 1, {3, -65, -65, 1000}},
      {zombie, {30, 30}, 1, {3, -65, -65, 30}},
      {sheep, {30, 30}, 1, {3, -65, -65, 1000}},
      {dog, {30, 30}, 1, {3, -65, -65, 1000}},
      {golem, {60, 60}, 1, {3, -65, -65, 30}},
      {guard, {30, 30}, 1, {3, -65, -65, 30}},
      {mummy, {30, 30}, 1, {3, -65, -65, 30}},
      {drone, {30, 30}},
      {boss, {10, 10}, 1, {3, -65, -65, 30}}}},
    {kinds::patlama,
     2,
     {{soldier, {100, 100}},
      {zombie, {750, 1000}},
      {sheep, {100, 100}},
      {dog, {100, 100}},
      {golem, {900, 1000}},
      {guard, {1300, 1400}},
      {mummy, {500, 500}, 120},
      {drone, {20, 20}},
      {boss, {200, 200}, 60}}},
    {kinds::patlama, 3, {{mummy, {500, 500}, 120}, {boss, {200, 200}, 60}}},
    {kinds::dynamite_patlama,
     2,
     {{soldier, {100, 100}},
      {zombie, {950, 1000}},
      {sheep, {80, 80}},
      {dog, {100, 100}},
      {golem, {1750, 2000}},
      {guard, {1300, 1400}},
      {mummy, {750, 750}, 120},
      {boss, {500, 500}, 60}}},
    {kinds::dynamite_patlama,
     1,
     {{soldier, {100, 100}},
      {sheep, {80, 80}},
      {dog, {100, 100}},
      {mummy, {750, 750}, 120},
      {boss, {500, 500}, 60}}},
    {kinds::geri_sayim_patlama,
     0,
     {{soldier, {40, 100}, never_again, {1, -40, 40}},
      {zombie, {250, 1000}, never_again, {1, -45, 40}},
      {sheep, {60, 80}, never_again, {1, -15, 15}},
      {dog, {80, 100}, never_again, {1, -20, 20}},
      {golem, {1000, 2500}, never_again, {1, -65, 60}},
      {guard, {750, 1200}, never_again, {1, -55, 40}},
      {mummy, {250, 1000}, never_again, {1, -50, 40}},
      {drone, {20, 20}, never_again, {1, -15, 15}},
      {boss, {300, 300}, never_again, {1, 40}}}},
    {kinds::mayin_patlama, 9, {}},
    {kinds::mayin_patlama,
     13,
     {{soldier, {100, 100}},
      {zombie, {750, 750}, 150},
      {sheep, {100, 100}},
      {dog, {100, 100}},
      {golem, {1000, 1000}},
      {guard, {300, 300}, 150},
      {mummy, {650, 650}, 150}}},
    {kinds::enemy_sheep_die,
     1,
     {{soldier, {10, 10}},
      {zombie, {50, 50}},
      {dog, {10, 10}},
      {golem, {100, 100}},
      {guard, {50, 50}},
      {mummy, {50, 50}}}},
    {kinds::alev,
     0,
     {{soldier, {2, 6}, 1},
      {zombie, {20, 60}, 1},
      {sheep, {6, 6}, 1},
      {dog, {7, 7}, 1},
      {golem, {40, 120}, 1},
      {guard, {15, 30}, 1},
      {mummy, {20, 70}, 1},
      {drone, {2, 2}, 1},
      {boss, {30, 70}, 1}}},
    {kinds::oda_kor,
     {},
     {{soldier, {2, 2}, 1},
      {zombie, {4, 4}, 1},
      {sheep, {1, 1}, 1},
      {dog, {1, 1}, 1},
      {golem, {6, 6}, 1},
      {guard, {3, 3}, 1},
      {mummy, {2, 2}, 1},
      {drone, {1, 1}, 1},
      {boss, {3, 3}, 1}}},
};

void expect_cell(const Ordeal& ordeal, const Cell& cell, Storey storey) {
  const std::vector<Hit>& hits = ordeal.hits;
  // A failure here also leaves the function, which keeps hits[0] below from being read out of an
  // empty vector.
  ASSERT_FALSE(hits.empty());
  for (const Hit& hit : hits) {
    ASSERT_GE(hit.life, cell.life.first);
    ASSERT_LE(hit.life, cell.life.second);
  }
  // The gap is measured between the first two hits; later ones are not compared.
  EXPECT_EQ(hits.size() > 1 ? hits[1].step - hits[0].step : never_again, cell.again_after);

  const auto [grade, dy, top_dy, every] = cell.drop;
  // Rounds up, since the first hit drops a coin and then each hit after another full round of
  // every. 160 hits at one in 30 give 189 / 30 = 6 coins; a soldier's 4 rocket hits at one in 1000
  // give 1003 / 1000 = 1.
  const std::size_t count = grade == 0 ? 0 : (hits.size() + every - 1) / every;
  EXPECT_EQ(ordeal.drops, std::vector(count, PickUp{grade, storey == Storey::top ? top_dy : dy}));
}

TEST(Hurts, EveryKindTakesEverySourceAsTheTableSays) {
  for (const auto& [source, frame, cells] : table) {
    for (const Kind kind : every_kind) {
      for (const int zone : {2, 4, 8}) {
        SCOPED_TRACE(testing::Message() << source.text() << " at frame " << frame.value_or(0)
                                        << " on " << kind.text() << " in zone " << zone);
        Ordeal ordeal(kind, zone);
        ordeal.arena.degisken().headshot = true;
        // 160 steps outlast the longest again_after in the table, 150, so a second hit shows
        // wherever one is due.
        ordeal.suffer(source, 160, frame);
        const auto cell = std::ranges::find(cells, kind, &Cell::kind);
        // A kind without a cell must lose no life and drop no coin either.
        if (cell == cells.end()) {
          EXPECT_TRUE(ordeal.hits.empty() && ordeal.drops.empty());
        } else {
          expect_cell(ordeal, *cell, storey_of_zone(zone));
        }
      }
    }
  }
}

TEST(Hurts, AShotCostsWhatTheHeldWeaponDoesToThePlaceAndDropsItsGrade) {
  struct Case {
    Weapon weapon;
    bool items;  ///< More damage and more points.
    std::map<int, double> life_by_grade;
  };
  // The items multiply the loss by 4.1 and lift the grade by one: a hit of grade 2 that takes 34
  // becomes one of grade 3 that takes 139.4.
  for (const auto& [weapon, items, expected] : {
           Case{Weapon::pistol, false, {{3, 100}, {2, 34}, {1, 24}}},
           Case{Weapon::sniper, false, {{3, 190}, {2, 80}, {1, 49}}},
           Case{Weapon::pistol, true, {{4, 410}, {3, 139.4}, {2, 98.4}}},
       }) {
    std::set<int> grades;
    // Without the headshot item the place hit depends on the seed, and the coin's grade tells
    // which it was. A grade that is not listed makes at() throw, and the count at the end demands
    // that the 40 seeds brought up all that are listed.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Ordeal ordeal(guard, 2, seed);
      Degisken& level = ordeal.arena.degisken();
      level.silah = weapon;
      level.hasar_gucu = level.puan_arttir = items;
      ordeal.suffer(kinds::bullet_b, 1);
      const int grade = ordeal.drops.at(0).grade;
      EXPECT_NEAR(ordeal.hits.at(0).life, expected.at(grade), 1e-9);
      grades.insert(grade);
    }
    EXPECT_EQ(grades.size(), expected.size());
  }
}

TEST(Hurts, ItemsChangeSomeHitsAndNotOthers) {
  struct Case {
    Kind kind;
    Kind source;
    double life;
    int grade;
  };
  // To be read against the table, which has headshot alone. The rocket takes 90 from a zombie
  // instead of 30 and 170 from a golem instead of 60, but still 30 from a soldier. A bullet on a
  // zombie gains a grade and no damage, and on a sheep neither.
  for (const auto& [kind, source, life, grade] : {
           Case{zombie, kinds::bullet_b, 100, 2},
           Case{sheep, kinds::bullet_b, 100, 3},
           Case{soldier, rocket, 30, 4},
           Case{zombie, rocket, 90, 4},
           Case{golem, rocket, 170, 4},
           Case{guard, rocket, 100, 4},
           Case{mummy, rocket, 90, 4},
           Case{boss, rocket, 30, 4},
           Case{golem, knife, 100, 2},
       }) {
    SCOPED_TRACE(testing::Message() << source.text() << " on " << kind.text());
    Ordeal ordeal(kind, 2);
    Degisken& level = ordeal.arena.degisken();
    level.headshot = level.hasar_gucu = level.puan_arttir = true;
    ordeal.suffer(source, 1);
    EXPECT_EQ(ordeal.hits.at(0).life, life);
    EXPECT_EQ(ordeal.drops.at(0).grade, grade);
  }
}

TEST(Hurts, WalkAndFireQuickensTheKnife) {
  Ordeal ordeal(golem, 2);
  ordeal.arena.degisken().yurume_ates = true;
  // At the usual 30 steps between stabs, 25 would hold one hit and at(1) would throw.
  ordeal.suffer(knife, 25);
  EXPECT_EQ(ordeal.hits.at(1).step - ordeal.hits.at(0).step, 10);
}

TEST(Hurts, SomeHitsDependOnTheZoneOrOnTheMoment) {
  struct Case {
    Kind kind;
    int zone;
    Kind source;
    double frame;
    bool hurts;
  };
  // Frames may be fractions, and the edges are fine: mayin_patlama hurts nobody at 9 but a soldier
  // at 9.5, and spares the drone at 13 but not at 13.5.
  for (const auto& [kind, zone, source, frame, hurts] : {
           Case{soldier, 1, kinds::patlama, 5, true},
           Case{soldier, 2, kinds::patlama, 5, false},
           Case{drone, 2, kinds::mayin_patlama, 13.5, true},
           Case{soldier, 2, kinds::mayin_patlama, 9.5, true},
           Case{dog, 2, kinds::enemy_sheep_die, 0, false},
           Case{soldier, 2, kinds::enemy_sheep_die, 0, true},
       }) {
    Ordeal ordeal(kind, zone);
    ordeal.suffer(source, 2, frame);
    EXPECT_EQ(!ordeal.hits.empty(), hurts) << source.text() << " on " << kind.text() << zone;
  }
}

TEST(Hurts, AMineReachesAZoneFiveSoldierAcrossASmallGap) {
  for (const int zone : {4, 5}) {
    Ordeal ordeal(soldier, zone);
    const double reach = content().sprites["spr_mayin_patlama"_sprite].mask.right;
    // Sets the blast to the right by its own reach plus 8 units beyond the soldier's box. The 600
    // is taken off because suffer adds this offset to his spot, while box() gives a place in the
    // level.
    ordeal.suffer(kinds::mayin_patlama, 1, 10, {ordeal.victim->box().right + 8 + reach - 600, 0});
    EXPECT_EQ(!ordeal.hits.empty(), zone == 5);
  }
}

TEST(Hurts, AHiddenMummyIsFoundOnlyByTheHerosWeaponsAndByTraps) {
  const std::array finders{knife, rocket, kinds::oda_kor};
  for (const auto& [source, frame, cells] : table) {
    Ordeal ordeal(mummy, 2);
    ordeal.victim->visible = false;
    ordeal.suffer(source, 2, frame);
    // Hidden, the mummy must still be hurt by bullets of either sort, the knife, the rocket and
    // oda_kor. The other rows must leave it alone, even those that hurt it when it is visible.
    const bool finds =
        source.text().starts_with("bullet") || std::ranges::count(finders, source) > 0;
    EXPECT_EQ(!ordeal.hits.empty(), finds) << source.text();
  }
}

TEST(Hurts, ShowAsBloodOrAsWhatTheKindIsMadeOf) {
  struct Case {
    Kind kind;
    int zone;
    Kind source;
    double frame;
    int steps;
    SpriteId shed;
    int count;
  };
  // The count belongs to the number of steps: the rocket hits in each step and draws one picture a
  // time, so 3 steps give 3 and 5 give 5. Zones matter too, as the same sniper shots shed 12
  // pieces from a mummy in zone 1 and 3 in zone 3.
  for (const auto& [kind, zone, source, frame, steps, shed, count] : {
           Case{soldier, 2, kinds::geri_sayim_patlama, 0, 1, kan.pictures, 1},
           Case{soldier, 3, kinds::geri_sayim_patlama, 0, 1, kan.pictures, 3},
           Case{soldier, 2, rocket, 0, 3, kan.pictures, 3},
           Case{boss, 2, rocket, 0, 5, kan.pictures, 5},
           Case{zombie, 2, kinds::oda_kor, 0, 40, kan_z.pictures, 3},
           Case{guard, 2, kinds::mayin_patlama, 10, 5, kan_g.pictures, 2},
           Case{drone, 2, kinds::bullet_b, 0, 1, kan.pictures, 0},
           Case{golem, 2, kinds::bullet_b, 0, 1, pt_golem.picture, 5},
           Case{golem, 2, kinds::dynamite_patlama, 2, 3, pt_golem.picture, 25},
           Case{skeleton, 2, knife, 0, 3, pt_kemik.picture, 3},
           Case{mummy, 1, kinds::bullet_sniper, 0, 4, pt_mummy.picture, 12},
           Case{mummy, 3, kinds::bullet_sniper, 0, 4, pt_mummy.picture, 3},
           Case{mummy, 2, kinds::mayin_patlama, 10, 3, pt_mummy.picture, 15},
           Case{mummy, 8, kinds::enemy_sheep_die, 0, 3, pt_mummy.picture, 20},
       }) {
    Ordeal ordeal(kind, zone);
    ordeal.arena.scene().spawn<BloodController>({});
    ordeal.suffer(source, steps, frame);
    EXPECT_EQ(Screen(ordeal.arena).count(shed), count)
        << source.text() << " on " << kind.text() << " in zone " << zone;
  }
}

TEST(Hurts, AMineDrawsBloodOnceMoreInTheStepOfTheDeath) {
  Arena arena;
  arena.scene().spawn<BloodController>({});
  // Built without an Ordeal, because suffer would stop as soon as the soldier's life is gone, and
  // this needs the steps after that. Five steps give six pictures, one more than one a step.
  conjure(arena, kinds::mayin_patlama, arena.place(soldier, 2, 600).position).animation.hold(10);
  arena.step(5);
  EXPECT_EQ(Screen(arena).count(kan.pictures), 6);
}

TEST(ClockBomb, MarksOnlyWhileInUseAndAtEachKindsHeight) {
  // Height of the mark above the enemy's position; 0 means that the kind cannot be marked.
  const std::vector<std::pair<Kind, double>> heights{
      {soldier, 60}, {zombie, 65}, {sheep, 65}, {dog, 20},  {golem, 72},
      {guard, 70},   {mummy, 65},  {drone, 15}, {boss, 60}, {skeleton, 0}};
  for (const auto& [kind, height] : heights) {
    SCOPED_TRACE(kind.text());
    Ordeal ordeal(kind, 2);
    Arena& arena = ordeal.arena;
    const Enemy& enemy = *ordeal.victim.get();
    arena.tap(enemy);
    EXPECT_EQ(arena.count(kinds::geri_sayim), 0);

    arena.degisken().bomba = true;
    arena.tap(enemy);
    // The second tap must not add a second mark.
    arena.tap(enemy);
    arena.step(40);
    ASSERT_EQ(arena.count(kinds::geri_sayim), height > 0 ? 1 : 0);
    // Without a mark there is no height to measure and no blast to wait for.
    if (height == 0) continue;
    const Vec2 offset = arena.the(kinds::geri_sayim).position - enemy.position;
    EXPECT_NEAR(offset.x, 0, 2);
    EXPECT_EQ(offset.y, -height);

    const double life = enemy.life();
    EXPECT_TRUE(arena.run_until([&] { return enemy.life() < life; }, 60));
  }
}

TEST(ClockBomb, HurtsAgainOnlyOnceTheMarkHasWornOff) {
  Ordeal ordeal(boss, boss_zone);
  Arena& arena = ordeal.arena;
  const Enemy& enemy = *ordeal.victim.get();
  arena.degisken().bomba = true;
  arena.tap(enemy);
  // The tap after these 448 steps is still refused and the one right after it takes, which pins
  // down the end of the wait.
  arena.step(448);
  arena.tap(enemy);
  EXPECT_EQ(arena.count(kinds::geri_sayim), 0);
  // A clock bomb takes 300 from the boss, so one blast has brought him from 1500 to 1200, and the
  // second leaves 900.
  EXPECT_EQ(enemy.life(), 1200);

  arena.tap(enemy);
  arena.step(120);
  EXPECT_EQ(enemy.life(), 900);
}

TEST(ClockBomb, GoesWithAnEnemyThatDies) {
  Ordeal ordeal(soldier, 2);
  ordeal.arena.degisken().bomba = true;
  ordeal.arena.tap(*ordeal.victim.get());
  ordeal.suffer(kinds::dynamite_patlama, 1);
  // The mark is still there in the step of the death, but it must vanish without its blast. The
  // 120 steps are as many as the boss's second mark needed to go off.
  EXPECT_EQ(ordeal.arena.count(kinds::geri_sayim), 1);
  EXPECT_TRUE(ordeal.arena.arrivals(kinds::geri_sayim_patlama, 120).empty());
}

}  // namespace
}  // namespace grimbolt

// Each item is bought by a tap in a running level. A trial that plays a little of the level must
// show its effect after the purchase and not before, and no longer once the use has run out.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "data/gun.h"
#include "data/shot_sounds.h"
#include "enemies/armed/shots.h"
#include "hud/puan.h"
#include "items/shop.h"
#include "support/screen.h"

namespace grimbolt {

// GoogleTest finds this through the namespace of ItemInfo, so it cannot move into the unnamed one
// below. The text also becomes the name of the parameterised case, so it must be unique and made
// of letters, digits and underscores.
void PrintTo(const ItemInfo& info, std::ostream* out) { *out << info.button; }

namespace {

// The trials rely on these places: the mines and one oda_kor lie at or beside the golem's 850, and
// the tunnel lies on the stretch that `crawls` walks.
constexpr std::string_view layout = R"(
  room = [{ zone = 1, door = 1050, far = 500, lamp = 800 },
          { zone = 4, door = 400, far = 600, lamp = 500 }]
  bottom = { mayin = [840, 860], oda_kor = [850, 300] }
  middle.tunnel = { entry = 250, exit = 700 }
)";

// Just outside the first room's door at 1050. He walks towards smaller x here, with the golem 205
// ahead of him.
constexpr double doorway_x = 1055;
constexpr double golem_x = 850;

/// What was seen in a hundred steps with a golem that is held in its place in the first room.
struct Bout {
  int count(Kind kind) const {
    return static_cast<int>(std::ranges::count(seen, kind, &Entity::kind));
  }
  // False when there is none of that kind, so a bout without a single shot cannot pass as one in
  // which each shot was right.
  bool every(Kind kind, const std::function<bool(const Entity&)>& test) const {
    const auto passes = [&](const auto& one) { return one->kind() != kind || test(*one); };
    return count(kind) > 0 && std::ranges::all_of(seen, passes);
  }
  // The largest of an empty range is undefined, hence the 0 for a bout without hits.
  double hardest_hit() const { return hits.empty() ? 0 : std::ranges::max(hits); }

  // Holding the pointers keeps things countable after they have left the scene, and the set counts
  // each once however many steps it was there.
  std::set<std::shared_ptr<Entity>> seen;
  std::vector<double> hits;  ///< The life that it lost, in each step in which it lost any.
  double hero_advance = 0;
};

/// `opening` is the player's first move. The hero is kept alive, and the room is cleared
/// afterwards.
Bout watch_golem(Shop& shop, double hero_x, const std::function<void(Enemy&)>& opening = {}) {
  Bout bout;
  Enemy& golem = shop.add_enemy(kinds::enemy_golem, golem_x);
  // This also keeps `golem` valid for the loop below, should it die and leave the scene before the
  // hundred steps are over.
  bout.seen.insert(golem.shared_from_this());
  shop.put_hero(Storey::bottom, hero_x);
  // Trials count the sounds after the bout, so those of the purchase or of an earlier bout must be
  // gone.
  shop.audio.played.clear();
  if (opening) opening(golem);
  for (int step = 0; step < 100; ++step) {
    const double life = golem.life();
    // Put back before each step, so that it neither closes in on the hero nor leaves the hazards
    // under it.
    golem.position.x = golem_x;
    shop.degisken().player_life = full_life;
    shop.step();
    // Hits that land in the same step add up to one entry.
    if (golem.life() < life) bout.hits.push_back(life - golem.life());
    for (Entity& entity : shop.scene().everything()) bout.seen.insert(entity.shared_from_this());
  }
  // Positive when he has moved towards smaller x, which is forward on this floor.
  bout.hero_advance = hero_x - shop.hero().position.x;
  // The same trial runs again in the same level, and a leftover golem or bullet would be counted
  // in the next bout.
  for (const Kind kind : {kinds::enemy_golem, kinds::kaya, kinds::bullet_b, Puan::own_kind}) {
    for (Entity& leftover : shop.scene().all(kind)) leftover.remove();
  }
  return bout;
}

Bout fight(Shop& shop) { return watch_golem(shop, doorway_x); }

using Trial = std::function<bool(Shop&)>;

Trial in_fight(const std::function<bool(const Bout&)>& test) {
  return [=](Shop& shop) { return test(fight(shop)); };
}

Trial fires(Weapon weapon) {
  return [=](Shop& shop) {
    // The fight has to come first, since it clears the sounds and makes those that the next line
    // counts.
    const bool hurt = !fight(shop).hits.empty();
    return hurt && shop.degisken().silah == weapon && shop.audio.count(shot_sounds[weapon]) > 0;
  };
}

Trial blasts(Kind blast, double least) {
  return in_fight(
      [=](const Bout& bout) { return bout.count(blast) == 1 && bout.hardest_hit() >= least; });
}

/// The golem is hurt with the hero far away, after a tap on that hazard under its feet.
Trial turns_on_golem(Kind hazard) {
  return [=](Shop& shop) {
    // From the starting place the hero is 390 away from the golem, so the hurt is put down to the
    // hazard and not to his gun.
    return !watch_golem(shop, Shop::start_x, [&](Enemy& /*golem*/) {
              shop.tap(shop.the(hazard));
            }).hits.empty();
  };
}

Trial tap_removes(Kind kind) {
  return [=](Shop& shop) {
    const int before = shop.count(kind);
    shop.tap(shop.the(kind));
    return shop.count(kind) < before;
  };
}

// Low enough that neither health pack reaches the limit: 30 becomes exactly 55 or 80.
constexpr int wounded_life = 30;

Trial heals_by(int life) {
  return [=](Shop& shop) { return shop.degisken().player_life == wounded_life + life; };
}

constexpr HitValues head_shot{.kafai = 100, .vucuti = 100, .kafah = 1, .kalkanh = 10};
constexpr HitValues body_shot{.kafai = 0, .vucuti = 100, .vucuth = 1, .kalkanh = 10};
constexpr HitValues leg_shot{.digerh = 1};

/// So many bullets cost the hero no life.
Trial withstands(int bullets, const HitValues& hit) {
  return [=](Shop& shop) {
    // Starts from full life, so the loss of a single point shows in the comparison at the end.
    shop.degisken().player_life = full_life;
    for (int fired = 0; fired < bullets; ++fired) {
      const Vec2 from = shop.hero().position - Vec2{100, 0};
      shop.scene().spawn<BulletE>(from, kinds::bullet_e, hit).motion.set(30, direction::right);
      // At 30 a step the bullet covers 120 in four steps, enough to cross the 100 between it and
      // the hero before the next one is fired.
      shop.wait(4);
    }
    return shop.degisken().player_life == full_life;
  };
}

bool crawls(Shop& shop) {
  bool went_under = false;
  shop.put_hero(Storey::middle, 150);
  // He gets past 800 with or without the item, as the tunnel's exit is at 700. What counts is
  // whether he was at the tunnel's height in any step on the way, so the flag gathers over all of
  // them.
  EXPECT_TRUE(shop.run_until([&] {
    went_under |= shop.hero().position.y == middle_tunnel_y;
    return shop.hero().position.x > 800;
  }));
  return went_under;
}

// No tap and no hero nearby: the trial before the purchase shows that the golem loses nothing in
// this setting by itself.
bool burns(Shop& shop) { return !watch_golem(shop, Shop::start_x).hits.empty(); }

bool clock_bomb_bursts(Shop& shop) {
  return watch_golem(shop, Shop::start_x, [&](Enemy& golem) { shop.tap(golem); }).hardest_hit() >=
         1000;
}

bool fires_in_pairs(Shop& shop) {
  const int bullets = fight(shop).count(kinds::bullet_b);
  // Two bullets for each sound of a shot. Without the first condition, no bullets and no sounds
  // would pass as 0 == 0.
  return bullets > 0 && bullets == 2 * shop.audio.count(shot_sounds[Weapon::pistol]);
}

bool fires_fast(const Bout& bout) { return bout.count(kinds::bullet_b) >= 12; }

bool boosted(const Bout& bout) {
  const double body_hit = gun[Weapon::pistol].damage.body * Degisken::hasar_artis_degeri;
  // It is enough that one hit has the raised body damage, since others may strike elsewhere. The
  // tolerance is for the rounding of the product.
  return testing::Value(bout.hits, testing::Contains(testing::DoubleNear(body_hit, 1e-6)));
}

bool only_headshots(const Bout& bout) {
  // Each holds for an empty list too, so the number of hits is checked first.
  return bout.hits.size() > 3 && testing::Value(bout.hits, testing::Each(100));
}

bool aim_is_steady(const Bout& bout) {
  // One exact direction for each bullet; a single stray shot fails the trial.
  return bout.every(kinds::bullet_b,
                    [](const Entity& shot) { return shot.motion.direction() == 184; });
}

bool drops_doubles(const Bout& bout) {
  return bout.every(Puan::own_kind, [](const Entity& pick_up) { return pick_up.number() == 2; });
}

bool rocks_come_slowly(const Bout& bout) { return bout.count(kinds::kaya) == 2; }

bool walks_on(const Bout& bout) {
  // Both are needed: walking on without a shot, or shooting on the spot, is not the effect.
  return bout.count(kinds::bullet_b) > 0 && bout.hero_advance > 80;
}

struct Case {
  Item item;
  Trial shows_effect;
  // True where the trial still passes during the cool-down, as with life that was healed or armour
  // that is still worn.
  bool outlasts_use = false;
};

// The parameterised test looks each item of the catalogue up here, so a new item fails until it
// has a row.
const std::vector<Case> cases{
    {Item::can25, heals_by(25), true},
    {Item::can50, heals_by(50), true},

    {Item::celikyelek, withstands(5, body_shot), true},
    {Item::double_celik, withstands(20, body_shot)},  // The trial uses it up.
    {Item::kask, withstands(5, head_shot), true},
    {Item::swat_kalkan, withstands(3, leg_shot)},
    {Item::deagle, fires(Weapon::deagle)},
    {Item::shoutgun, fires(Weapon::shotgun)},
    {Item::fast_shoutgun, fires(Weapon::fast_shotgun)},
    {Item::uzi, fires(Weapon::uzi)},
    {Item::ak47, fires(Weapon::ak47)},
    {Item::minigun, fires(Weapon::minigun)},
    {Item::sniper, fires(Weapon::sniper)},
    {Item::bazooka, fires(Weapon::bazooka)},
    {Item::hasar_artis, in_fight(boosted)},
    {Item::headshot, in_fight(only_headshots)},
    {Item::keskin_nisan, in_fight(aim_is_steady)},
    {Item::puan_artir, in_fight(drops_doubles)},
    {Item::dusman_atis_hizi, in_fight(rocks_come_slowly)},
    {Item::yurume_ates, in_fight(walks_on)},
    {Item::hizli_ates, in_fight(fires_fast)},
    {Item::dual_silah, fires_in_pairs},
    {Item::surunme, crawls},
    {Item::lambasondurme, tap_removes(kinds::lamba)},
    {Item::kor, tap_removes(kinds::oda_kor)},
    {Item::elec, turns_on_golem(kinds::oda_kor)},
    {Item::mayin_aktif, turns_on_golem(kinds::mayin)},
    {Item::grenade, blasts(kinds::patlama, 900)},
    {Item::dinamit, blasts(kinds::dynamite_patlama, 1750)},
    {Item::bomba, clock_bomb_bursts},
    {Item::kat_yangin, burns},
};

class EveryItem : public testing::TestWithParam<ItemInfo> {};

TEST_P(EveryItem, ActsFromItsPurchaseUntilItsEnd) {
  const Item item = GetParam().item;
  const auto row = std::ranges::find(cases, item, &Case::item);
  ASSERT_NE(row, cases.end());
  Shop shop({item}, layout);

  // With an empty purse the button comes to `locked` once its first cool-down is over, so only the
  // missing purchase can account for the missing effect.
  shop.wait_for(item, Shop::State::locked);
  // The healing trials compare with this life. The fights overwrite it, but do not read it.
  shop.degisken().player_life = wounded_life;
  EXPECT_FALSE(row->shows_effect(shop)) << "before the purchase";

  shop.buy(item);
  // The purse held exactly the price, so 0 means that it was paid once and in full.
  EXPECT_EQ(shop.purse().point(), 0);
  EXPECT_TRUE(row->shows_effect(shop)) << "after the purchase";

  shop.wait_for(item, Shop::State::cooling);
  EXPECT_EQ(row->shows_effect(shop), row->outlasts_use) << "after the use";
}

TEST(EveryItem, ThatWaitsToBeUsedIsNotSoldAgainMeanwhile) {
  for (const Item item : {Item::grenade, Item::dinamit, Item::surunme, Item::lambasondurme,
                          Item::kor, Item::mayin_aktif}) {
    const ItemInfo& info = item_info(item);
    const auto row = std::ranges::find(cases, item, &Case::item);
    Shop shop({item}, layout);
    shop.buy(item);
    // The price is there again before the wait, so an empty purse cannot be what keeps the button
    // locked.
    shop.purse().earn(info.price);
    shop.wait_for(item, Shop::State::cooling);
    // The cool-down has run its full length, and the button would be ready now if the item had
    // been used.
    shop.wait(info.cool_down_steps);
    EXPECT_EQ(shop.button(item).state(), Shop::State::locked) << info.button;
    shop.tap(shop.button(item));
    EXPECT_EQ(shop.purse().point(), info.price) << info.button;

    // The trial uses the item up, and one step later the button is on sale again.
    EXPECT_TRUE(row->shows_effect(shop)) << info.button;
    shop.wait(1);
    EXPECT_EQ(shop.button(item).state(), Shop::State::ready) << info.button;
  }
}

TEST(EveryItem, ThatActsOnATrapMarksItOnlyWhileATapWould) {
  Shop shop({Item::elec}, layout);
  const auto markers = [&] { return Screen(shop).count("spr_secme_lamba"_sprite); };
  shop.save_up_for(Item::elec);
  // Having the price is not enough, the markers wait for the purchase.
  ASSERT_EQ(markers(), 0);
  shop.tap(shop.button(Item::elec));
  EXPECT_EQ(markers(), shop.count(kinds::oda_kor));
  // Rules out that the line above compared 0 with 0.
  EXPECT_GT(markers(), 0);

  // No trap was tapped, and the use runs out.
  shop.wait(item_info(Item::elec).use_steps + 1);
  EXPECT_EQ(markers(), 0);
}

// The cases come from the catalogue and not from the table above, so no item can be left out
// unnoticed.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryItem,
                         testing::ValuesIn(item_catalogue().begin(), item_catalogue().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace grimbolt

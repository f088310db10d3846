/*
 * Checks the hero's baked poses against the shot patterns, for one gun and for two, so that art
 * and firing points cannot drift apart.
 */
#include <gmock/gmock.h>

#include "combat/shot_patterns.h"
#include "runtime/graphics/sprite_book.h"
#include "runtime/platform/atlas.h"
#include "runtime/platform/null_device.h"

namespace grimbolt {
namespace {

// In the order of shot_patterns.rows, since the loop below pairs the two by index; uzi, for
// example, yields spr_player_uzi and spr_player_dual_uzi.
constexpr PerWeapon<const char*> weapon_words{
    {"pistol", "deagle", "shotgun", "fast_shotgun", "uzi", "ak47", "minigun", "sniper", "bazooka"}};

TEST(HeroArt, EveryPoseKeepsStepWithTheLegsAndItsShotsStartAtItsMuzzle) {
  const SpriteBook book = SpriteBook::load(BAKED_ASSETS);
  NullDevice device;
  const Atlas atlas(device, BAKED_ASSETS);
  const auto check = [&](const std::string& name, const Muzzle& muzzle) {
    Box foremost;
    // Finds the part that reaches furthest right; the shot must start inside it, less than 7 from
    // its right edge.
    for (const Box& part : atlas.part_bounds(SpriteId(name), 0)) {
      if (part.right > foremost.right) foremost = part;
    }
    EXPECT_TRUE(foremost.contains(muzzle.shot)) << name;
    EXPECT_LT(foremost.right - muzzle.shot.x, 7) << name;
    EXPECT_EQ(book[SpriteId(name)].frames, book["spr_player_bacak"_sprite].frames) << name;
  };
  for (std::size_t weapon = 0; weapon < weapon_count; ++weapon) {
    const std::string word = weapon_words.rows[weapon];
    check("spr_player_" + word, shot_patterns.rows[weapon].one_gun);
    check("spr_player_dual_" + word, shot_patterns.rows[weapon].two_guns);
  }
}

}  // namespace
}  // namespace grimbolt

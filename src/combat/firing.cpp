/*
 * Turns one pull of the trigger into projectiles, flashes, recoil and a sound. A short-lived Shot
 * reads the hero's weapon and items, picks the matching pattern and muzzle, and sends one volley,
 * or two if he holds two guns. Each projectile then gets its own angle, so the pellets of one
 * volley scatter.
 */
#include "combat/firing.h"

#include "combat/player_shots.h"
#include "combat/shot_patterns.h"
#include "data/shot_sounds.h"
#include "world/hero/player_body.h"

namespace grimbolt {
namespace {

constexpr double shot_speed = 30;

/// The pellets that follow a shotgun's first.
struct Pellet {
  Kind kind;
  double speed;
  double behind;
};

// The first pellet flies at 30, so these two start behind it and drop further back as they fly.
// Each has its own kind, distinct from the first one's.
constexpr std::array trailing_pellets{
    Pellet{.kind = kinds::bullet_b2, .speed = 27, .behind = 1},
    Pellet{.kind = kinds::bullet_b3, .speed = 24, .behind = 2},
};

/// One shot being made.
class Shot {
 public:
  explicit Shot(PlayerBody& hero) : hero_(hero), level_(hero.degisken()) {}

  void fire() {
    volley(kinds::bullet_sniper);
    flash();
    if (level_.dual_silah) {
      volley(kinds::bullet_sniper2);
      if (pattern_.load != Load::sniper_shot) flash();
    }
    // One kick and one sound for the whole shot, even when two guns fire.
    hero_.recoil.kick(hero_.scene().now());
    hero_.play(shot_sounds[level_.silah]);
  }

 private:
  /// The two guns' sniper shots are two kinds, since an enemy takes one hit of each.
  void volley(Kind sniper_kind) {
    const Vec2 from = shot_point();
    switch (pattern_.load) {
      case Load::bullet: return launch<BulletB>(from, shot_speed);
      case Load::sniper_shot:
        return launch<PlayerShot>(from, shot_speed, sniper_kind, "spr_bullet_sniper"_sprite);
      case Load::rocket: return launch<BulletBazookaB>(from, shot_speed);
      case Load::pellets:
        launch<BulletB>(from, shot_speed);
        for (const Pellet& pellet : trailing_pellets) {
          launch<PlayerShot>(from - Vec2{pellet.behind, 0}, pellet.speed, pellet.kind,
                             "spr_bullet_b"_sprite);
        }
    }
  }

  template <class Projectile, class... Arguments>
  void launch(Vec2 from, double speed, Arguments... arguments) {
    // The test for an empty spread keeps pick from being asked to choose out of nothing: the
    // sniper and the bazooka have no spread and take their sharp aim with or without the item.
    const bool strays = !level_.keskin_nisan && !pattern_.spread.empty();
    const double aim = strays ? hero_.random().pick(pattern_.spread) : pattern_.sharp_aim;
    Entity& projectile = hero_.scene().spawn<Projectile>(hero_.ahead(from), arguments...);
    // Subtracting mirrors the angle: an aim of -4 becomes left + 4, which points as far below the
    // horizontal as it does on the right.
    projectile.motion.set(speed, hero_.facing == Facing::left ? direction::left - aim : aim);
    projectile.point_along_motion();
  }

  void flash() { hero_.emit(pt_ates, 1, hero_.ahead(muzzle_.flash)); }

  Vec2 shot_point() const {
    // Two pistols, aimed sharply to the right, shoot from their flash.
    const bool from_flash =
        level_.silah == Weapon::pistol && level_.keskin_nisan && hero_.facing == Facing::right;
    // For one pistol this changes nothing, as its flash defaults to its shot point; for two it
    // moves the start from {45, -29} to {40, -28}.
    return from_flash ? muzzle_.flash : muzzle_.shot;
  }

  PlayerBody& hero_;
  const Degisken& level_;
  // Members are initialised in the order they are declared: the pattern needs level_, and the
  // muzzle below needs both.
  const ShotPattern& pattern_ = shot_patterns[level_.silah];
  const Muzzle& muzzle_ = level_.dual_silah ? pattern_.two_guns : pattern_.one_gun;
};

}  // namespace

void fire_weapon(PlayerBody& hero) { Shot(hero).fire(); }

}  // namespace grimbolt

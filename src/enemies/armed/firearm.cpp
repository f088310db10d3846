/*
 * Turns a Volley into shots in flight: the weapon decides their class and number, and the side
 * mirrors points that are given for the right.
 */
#include "enemies/armed/firearm.h"

#include "data/shot_sounds.h"
#include "enemies/aim.h"
#include "enemies/armed/shots.h"

namespace grimbolt {
namespace {

constexpr double shot_speed = 30;
constexpr int shotgun_pellets = 3;

Entity& spawn_shot(Scene& scene, Vec2 at, const Volley& volley) {
  // A rocket carries its own harm, so the volley's bullet kind and the weapon's hit serve bullets
  // alone.
  if (volley.weapon == Weapon::bazooka) return scene.spawn<BulletBazookaE>(at);
  return scene.spawn<BulletE>(at, volley.bullet, egun[volley.weapon].hit);
}

}  // namespace

int roll_interval(Weapon weapon, Random& random) {
  return random.between(egun[weapon].interval.least, egun[weapon].interval.most);
}

void fire(Enemy& shooter, const Volley& volley) {
  const bool scatters = volley.weapon == Weapon::shotgun || volley.weapon == Weapon::fast_shotgun;
  const Vec2 muzzle = shooter.position + on_side(volley.side, volley.muzzle);
  for (int left = scatters ? shotgun_pellets : 1; left > 0; --left) {
    Entity& shot = spawn_shot(shooter.scene(), muzzle, volley);
    // Picked anew inside the loop, so pellets that share a muzzle can still spread.
    launch(shot, shot_speed, elevated(volley.side, volley.elevations.pick(shooter.random())));
    shot.depth = shooter.depth;
  }
  shooter.emit(pt_ates, 1, shooter.position + on_side(volley.side, volley.flash));
  shooter.recoil.kick(shooter.scene().now());
  shooter.play(shot_sounds[volley.weapon]);
}

}  // namespace grimbolt

/*
 * Shows the popup of a purchase at the hero. `show_item_icon` reuses an `ItemEfekt` that is still
 * there or spawns one at his position, and `show` then gives it its pictures and full opacity.
 * From then on `on_step` keeps icon and glow on his x and fades them together until both are
 * removed.
 */
#include "items/item_efekt.h"

namespace grimbolt {
namespace {

constexpr Kind ef_taban{"ef_taban"};  // The foot glow.

constexpr double rise_speed = 0.5;
constexpr int steps_before_fade = 15;
constexpr double fade_per_step = 1.0 / 15;
constexpr double glow_speed = 0.5;

/// Where the two start, from the hero's y.
struct Heights {
  double icon;
  double glow;
};

constexpr Heights when_walking{.icon = -50, .glow = 39};
constexpr Heights when_crawling{.icon = -14, .glow = 5};

bool hero_in_sight(const Degisken& record) {
  const double y = record.playery;
  return record.playeralpha == 1 && (is_walking_y(y) || y == middle_tunnel_y || y == top_tunnel_y);
}

}  // namespace

void ItemEfekt::on_create() {
  // The glow is spawned before `position.y` changes, as both heights count from the hero's y.
  const Heights& heights = is_walking_y(position.y) ? when_walking : when_crawling;
  Entity& glow = scene().spawn<Entity>(position + Vec2{0, heights.glow}, ef_taban);
  glow.depth = depths::hero + 2;
  glow.animation.speed = glow_speed;
  glow_ = glow;
  position.y += heights.icon;
  depth = depths::hud - 1;
  motion.set(rise_speed, direction::up);
}

void ItemEfekt::show(const Popup& popup) {
  set_sprite(popup.icon);
  if (Entity* glow = glow_.get()) glow->set_sprite(popup.glow);
  opacity = 1;
  sayac_ = 0;
}

void ItemEfekt::on_step() {
  // Fourteen steps at full opacity, then a fifteenth less with each step: gone at about the 29th.
  if (++sayac_ >= steps_before_fade) fade_by(fade_per_step);
  // Once he is out of sight, both go in this very step instead of fading.
  if (!hero_in_sight(degisken())) opacity = 0;
  position.x = degisken().playerx;
  Entity* glow = glow_.get();
  if (glow != nullptr) {
    glow->position.x = position.x;
    glow->opacity = opacity;
  }
  if (opacity > 0) return;
  if (glow != nullptr) glow->remove();
  remove();
}

void show_item_icon(const LevelEntity& buyer, const Popup& popup) {
  const Degisken& record = buyer.degisken();
  if (!hero_in_sight(record)) return;
  auto* icon = buyer.scene().first<ItemEfekt>(ItemEfekt::own_kind);
  if (icon == nullptr) icon = &buyer.scene().spawn<ItemEfekt>(record.hero_position());
  icon->show(popup);
}

}  // namespace grimbolt

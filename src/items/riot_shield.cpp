/*
 * Keeps a two-part shield in front of the hero and takes projectiles out of the scene when they
 * touch it. The upper part runs all the logic, while the lower part is a plain entity that it
 * spawns, moves, hides and removes. Both follow the hero's position, facing and walk state from
 * the shared record.
 */
#include "items/riot_shield.h"

namespace grimbolt {
namespace {

constexpr Kind item_player_swat_2{"item_player_swat_2"};

constexpr double ahead_of_hero = 22;
constexpr double above_hero = 15;
constexpr Vec2 skid_offset{0, 54};

// Where sparks start, from the shield's position.
constexpr int sparks_nearest = 28;
constexpr int sparks_farthest = 45;
// Negative is above the shield's position, since y grows downward.
constexpr int sparks_highest = -29;
constexpr int sparks_lowest = 49;

}  // namespace

void ItemPlayerSwat1::on_create() {
  set_sprite("spr_item_player_swat_1"_sprite);
  Entity& skid = scene().spawn<Entity>(position, item_player_swat_2);
  skid.set_sprite("spr_item_player_swat_2"_sprite);
  // Held up in front of him; the pane is clear, so his face and gun show through it.
  skid.depth = depth = depths::hero - 1;
  // Must be set before the first follow_hero(), which places the lower part through this
  // reference.
  skid_ = skid;
  follow_hero();
  for (const Kind projectile : {kinds::bullet_e, kinds::bullet_boss_1, kinds::balta}) {
    on_contact(
        projectile, [this](Entity& other) { stop(other); }, ContactTurn::early);
  }
}

// The shield also goes when the hero's body has left the scene, even if its item is still in use.
void ItemPlayerSwat1::on_step() {
  if (degisken().swat_kalkan && scene().exists(kinds::player_body)) {
    follow_hero();
  } else {
    if (Entity* skid = skid_.get()) skid->remove();
    remove();
  }
}

void ItemPlayerSwat1::follow_hero() {
  const Degisken& record = degisken();
  // With the hero at (400, 500) the shield stands at (422, 485) facing right and at (378, 485)
  // facing left.
  position =
      record.hero_position() + Vec2{ahead_of_hero * forward(record.playerscale), -above_hero};
  visible = is_walking_y(record.playery);
  if (Entity* skid = skid_.get()) {
    skid->position = position + skid_offset;
    skid->visible = visible;
  }
}

void ItemPlayerSwat1::stop(Entity& projectile) {
  play("snd_shield_impact"_sound);
  const Facing front = degisken().playerscale;
  const double ahead = random().between(sparks_nearest, sparks_farthest);
  // One height is drawn above the shield's position and one below it, and then one of the two is
  // picked.
  const double below =
      random().pick({random().between(sparks_highest, 0), random().between(0, sparks_lowest)});
  emit(sparks_toward(front), impact_sparks, position + Vec2{ahead * forward(front), below});
  projectile.remove();
}

}  // namespace grimbolt

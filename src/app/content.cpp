/*
 * Gathers the game's fixed data into one object. Each member is read from the asset folder or
 * built from members before it: the frame needs the kinds, the layouts need the sprites, and the
 * scene list gets the object itself.
 */
#include "app/content.h"

#include "app/scene_order.h"
#include "boss/boss_kinds.h"
#include "combat/zone_fight.h"
#include "enemies/enemies_kinds.h"
#include "frontend/frontend_kinds.h"
#include "hud/hud_kinds.h"
#include "items/items_kinds.h"
#include "runtime/core/document.h"
#include "world/hero/player_body.h"
#include "world/world_kinds.h"

namespace grimbolt {
namespace {

KindList list_kinds() {
  KindList list;
  add_world_kinds(list);
  list.add<PlayerBody>(kinds::player_body,
                       FightRoutines{.gun_player = gun_player, .bicaklama = bicaklama});
  add_hud_kinds(list);
  add_items_kinds(list);
  add_enemies_kinds(list);
  add_boss_kinds(list);
  add_frontend_kinds(list);
  return list;
}

std::vector<LevelLayout> load_layouts(const std::string& asset_folder, const SpriteBook& sprites) {
  std::vector<LevelLayout> layouts;
  // `Content::layout` looks a level up at its number less one, so `all_levels` must run from level
  // 1 without gaps: level 3 is pushed third and found at index 2.
  for (const LevelId level : all_levels) {
    const std::string path = asset_folder + "/scenes/levels/" + level.scene_name() + ".toml";
    layouts.push_back(LevelLayout::read(Node::load(path), sprites));
  }
  return layouts;
}

}  // namespace

// Members are initialised in the order the header declares them, so `scenes` must stay last there.
Content::Content(const std::string& asset_folder)
    : sprites(SpriteBook::load(asset_folder)),
      texts(Texts::load(asset_folder)),
      settings(Settings::load(asset_folder)),
      kinds(list_kinds()),
      frame(BuildingFrame::read(Node::load(asset_folder + "/scenes/building.toml"), kinds)),
      layouts(load_layouts(asset_folder, sprites)),
      scenes(scene_order(*this)) {}

}  // namespace grimbolt

/*
 * Gives each piece of the building a still picture, chosen from the level and from where the piece
 * stands. The derived classes vary the sprite, the frame or the visibility.
 */
#include "world/building/scenery.h"

#include <fmt/core.h>

#include <array>

#include "data/tile_themes.h"

namespace grimbolt {
namespace {

constexpr double hidden_ceiling_y = 105;

constexpr std::array window_styles{"spr_pencere1"_sprite, "spr_pencere2"_sprite,
                                   "spr_pencere3"_sprite, "spr_pencere4"_sprite};
constexpr int chapters_per_window_style = 3;
constexpr int windows_per_storey = 3;
constexpr double window_column_width = view.right / windows_per_storey;

}  // namespace

std::string themed(SpriteId picture, LevelId level) {
  const int theme = tile_theme(level);
  // Theme 1 keeps the bare name, while theme 3 turns spr_kapi into spr_kapi_3.
  return theme == 1 ? std::string(picture.text()) : fmt::format("{}_{}", picture.text(), theme);
}

void Scenery::on_create() {
  set_sprite(picture_);
  animation.hold(0);
}

void ThemedScenery::on_create() {
  set_sprite(SpriteId(themed(picture_, degisken().level)));
  // The remainder lets a picture with a single frame serve every storey.
  animation.hold(static_cast<int>(storey_at(position.y)) % frame_count());
}

void ZeminTaban::on_create() {
  Scenery::on_create();
  visible = position.y != hidden_ceiling_y;
}

void Pencere1::on_create() {
  // Chapters 1 to 3 give style 0 and 4 to 6 style 1; chapter 13 gives 4, which wraps to 0 below.
  const int style = (degisken().level.chapter - 1) / chapters_per_window_style;
  picture_ = window_styles.at(style % window_styles.size());
  Scenery::on_create();
  const int column = static_cast<int>(position.x / window_column_width);
  const int place = static_cast<int>(storey_at(position.y)) * windows_per_storey + column;
  // With six frames, place 5 in level number 4 shows frame 3, and frame 4 a level later.
  animation.hold((place + degisken().level.number()) % frame_count());
}

}  // namespace grimbolt

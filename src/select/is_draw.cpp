/*
 * Paints the item-select screen afresh from the level's enemy panel and the current choice,
 * without changing either. The enemy portraits come from two tables that share one run of cells,
 * so the order of the rows decides where each portrait stands. The description follows the item
 * picked last and disappears when there is none.
 */
#include "select/is_draw.h"

#include <array>
#include <string>

#include "data/game_state.h"
#include "data/kinds.h"
#include "frontend/common/look.h"
#include "frontend/common/potion_display.h"
#include "runtime/core/strings.h"
#include "select/item_cards.h"
#include "select/select_layout.h"

namespace grimbolt {
namespace {

// The subject is a Weapon for soldiers and a Kind for other enemies. Both tables name it `of`, so
// one loop can pass either to the panel's shows.
template <class Subject>
struct Portrait {
  Subject of;
  SpriteId sprite;
};

// In the order of the panel's cells. A portrait that is not shown leaves its cell empty.
constexpr auto soldier_portraits = std::to_array<Portrait<Weapon>>({
    {Weapon::pistol, "spr_item_sel_e_pistol"_sprite},
    {Weapon::deagle, "spr_item_sel_e_deagle"_sprite},
    {Weapon::shotgun, "spr_item_sel_e_shotgun"_sprite},
    {Weapon::uzi, "spr_item_sel_e_uzi"_sprite},
    {Weapon::fast_shotgun, "spr_item_sel_e_fshotgun"_sprite},
    {Weapon::sniper, "spr_item_sel_e_sniper"_sprite},
    {Weapon::ak47, "spr_item_sel_e_ak47"_sprite},
    {Weapon::bazooka, "spr_item_sel_e_bazooka"_sprite},
    {Weapon::minigun, "spr_item_sel_e_minigun"_sprite},
});
// These carry on after the nine soldiers, who take cells 0 to 8: enemy_kopek has cell 9 and
// enemy_guard cell 16. A row added to the first table moves all of these one cell on.
constexpr auto other_portraits = std::to_array<Portrait<Kind>>({
    {kinds::enemy_kopek, "spr_item_sel_e_it"_sprite},
    {kinds::enemy_drone, "spr_item_sel_e_drone"_sprite},
    {kinds::enemy_zombi, "spr_item_sel_e_zombie"_sprite},
    {kinds::enemy_sheep, "spr_item_sel_e_kuzu"_sprite},
    {kinds::enemy_skeleton_1, "spr_item_sel_e_iskelet"_sprite},
    {kinds::enemy_mummy, "spr_item_sel_e_mummy"_sprite},
    {kinds::enemy_golem, "spr_item_sel_e_monster"_sprite},
    {kinds::enemy_guard, "spr_item_sel_e_guard"_sprite},
});

constexpr TextStyle heading = look::label("font_baslik2"_font, look::gold);
constexpr TextStyle control_label = look::label("font_baslik"_font);
constexpr TextStyle item_name = look::label("font_baslik"_font, look::gold);
constexpr TextStyle item_brief{.font = "font_aciklama"_font,
                               .colour = look::cream,
                               .align = Align::right,
                               .vertical = VerticalAlign::middle};

constexpr Vec2 title_place{517, 139};
constexpr Vec2 level_place{1192, 54};
constexpr Vec2 name_place{351, 589};
constexpr Vec2 brief_place{386, 655};  ///< The right end of the middle line.
constexpr double three_line_spacing = 27;
constexpr double two_line_spacing = 32;

constexpr PotionDisplay potions{.flask = "spr_is_iksir"_sprite,
                                .flask_place = {1176, 681},
                                .count_place = {1122, 679},
                                .countdown_place = {1152, 626},
                                .countdown_colour = look::cream};

}  // namespace

void IsDraw::draw(Canvas& canvas) const {
  draw_enemy_panel(canvas);
  draw_labels(canvas);
  potions.draw(canvas, game().globals);
  draw_description(canvas);
}

void IsDraw::draw_enemy_panel(Canvas& canvas) const {
  int cell = 0;
  // Takes the count by reference, so the second call goes on where the first one stopped.
  const auto fill_next_cells = [&](const auto& portraits) {
    for (const auto& portrait : portraits) {
      // The count rises before the test, also for a portrait that stays hidden. That keeps each
      // enemy in the same cell on every level.
      const Vec2 at = select_layout::enemy_panel.cell(cell++);
      if (panel_.shows(portrait.of)) canvas.sprite(portrait.sprite, {.at = at});
    }
  };
  fill_next_cells(soldier_portraits);
  fill_next_cells(other_portraits);
}

void IsDraw::draw_labels(Canvas& canvas) const {
  canvas.text(game().text("select_title"_text), title_place, heading);
  canvas.text(game().text("select_level"_text) + " " + std::to_string(level_.number()), level_place,
              heading);
  canvas.text(game().text("select_menu"_text), select_layout::menu, control_label);
  canvas.text(game().text("select_back"_text), select_layout::back, control_label);
  // Asks only for full slots, while IsReady also wants a potion before it takes a tap.
  if (choice_.doldu()) {
    canvas.text(game().text("select_ready"_text), select_layout::ready, control_label);
  }
}

void IsDraw::draw_description(Canvas& canvas) const {
  // Has to come before the lookup, because item_card throws for Item::none.
  if (choice_.aciklama() == Item::none) return;
  const ItemCard& card = item_card(choice_.aciklama());
  canvas.text(game().text(card.name), name_place, item_name);

  const std::vector<std::string_view> lines = string_split('\n', game().text(card.brief));
  const Vec2 spacing{0, lines.size() == 2 ? two_line_spacing : three_line_spacing};
  // Goes up by half the block's height, so that the lines centre on y 655. Three lines stand at
  // 628, 655 and 682; two lines, with the wider spacing, at 639 and 671.
  Vec2 at = brief_place - spacing * (static_cast<double>(lines.size() - 1) / 2);
  for (const std::string_view line : lines) {
    canvas.text(line, at, item_brief);
    at += spacing;
  }
}

}  // namespace grimbolt

/*
 * Reads a level's layout and the building's frame from parsed documents and rejects bad input at
 * the node that holds it. LevelLayout::read() takes the rooms first, then the hazards and tunnel
 * of each storey, then the buttons. That order matters, because a room is checked against those
 * before it and a tunnel against all rooms and the hazards of its storey. What passes is stored as
 * placements with final coordinates, ready for the level builder.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "data/kinds.h"
#include "data/lanes.h"
#include "runtime/core/document.h"
#include "runtime/graphics/sprite_book.h"
#include "runtime/scene/kind_list.h"
#include "world/layout/layout_rules.h"
#include "world/layout/level_layout.h"

namespace grimbolt {
namespace {

/// Who may wait in a room.
struct Occupant {
  Kind kind;
  SpriteId figure;  ///< A sprite with its mask.
  // Whether the key in the file ends in the zone's number and the placement carries it.
  bool numbered = true;
};

constexpr auto occupants = std::to_array<Occupant>({
    {.kind = kinds::enemy_body, .figure = "spr_enemy_pistol"_sprite},
    {.kind = kinds::enemy_zombi, .figure = "spr_enemy_zombi"_sprite},
    {.kind = kinds::enemy_sheep, .figure = "spr_enemy_sheep"_sprite},
    {.kind = kinds::enemy_kopek, .figure = "spr_dog"_sprite},
    {.kind = kinds::enemy_golem, .figure = "spr_enemy_golem"_sprite},
    {.kind = kinds::enemy_guard, .figure = "spr_guard"_sprite},
    {.kind = kinds::enemy_mummy, .figure = "spr_enemy_mummy"_sprite},
    {.kind = kinds::enemy_drone, .figure = "spr_enemy_drone"_sprite, .numbered = false},
    {.kind = kinds::boss, .figure = "spr_boss_pistol"_sprite, .numbered = false},
});

/// The rows that a room's enemies take in turn, so that neighbours pass each other.
constexpr std::array staggered_rows{8, 3, 13, 6, 11, 1, 15, 4, 9};

// A hazard's x comes from the file, its y from the storey it is listed under.
struct Hazard {
  Kind kind;
  PerStorey<double> y;
};

constexpr auto hazards = std::to_array<Hazard>({
    {.kind = kinds::mayin, .y = {.bottom = 644, .middle = 442, .top = 239}},
    {.kind = kinds::oda_kor, .y = {.bottom = 646, .middle = 444, .top = 241}},
});

constexpr PerStorey<std::string_view> storey_keys{
    .bottom = "bottom", .middle = "middle", .top = "top"};

const Occupant& occupant_named(std::string_view name, int zone, const Node& source) {
  for (const Occupant& occupant : occupants) {
    const std::string_view kind = occupant.kind.text();
    // The boss belongs in the boss's zone and nowhere else, and no other occupant belongs there.
    const bool belongs = (occupant.kind == kinds::boss) == (zone == boss_zone);
    // In zone 3 a numbered kind is written as its text followed by `_3`, so an enemy listed under
    // the wrong zone is refused. Kinds without a number use the bare text.
    if (belongs &&
        name == (occupant.numbered ? fmt::format("{}_{}", kind, zone) : std::string(kind))) {
      return occupant;
    }
  }
  source.fail(fmt::format("unknown entity type `{}` for zone {}", name, zone));
}

/// Each place is an x, or `[x, row]`.
void read_enemies(Room& room, std::string_view name, const Node& places,
                  const SpriteBook& sprites) {
  const Occupant& occupant = occupant_named(name, room.zone, places);
  const Box& mask = sprites[occupant.figure].mask;
  for (const Node& place : places.list()) {
    // Counts all enemies of the room so far, whatever their type and even if they named their own
    // row. The first gets row 8, the second row 3, and the tenth starts over with row 8.
    const double next_row = staggered_rows.at(room.enemies.size() % staggered_rows.size());
    const auto [x, row] = place.is_list() ? place.point() : Vec2{place.number(), next_row};
    // Both ends are allowed. A row with a fraction passes too and is cut to a whole number when
    // the y is worked out.
    if (row < 0 || row > Lane::last_row)
      place.fail(fmt::format("rows run from 0 to {}", Lane::last_row));
    const Placement enemy{.type = std::string(occupant.kind.text()),
                          .at = {x, placing_y(occupant.kind, room.storey(), static_cast<int>(row))},
                          .number = occupant.numbered ? room.zone : 0};
    // Takes the longer side of the mask, since the enemy may turn: a mask from -12 to 20 gives a
    // reach of 20.
    check_enemy(enemy, std::max(-mask.left, mask.right), room, place);
    room.enemies.push_back(enemy);
  }
}

Room read_room(const Node& table, const std::vector<Room>& earlier, const SpriteBook& sprites) {
  Room room{.zone = table["zone"].integer(), .door = static_cast<double>(table["door"].integer())};
  // Checked before the rest, because the zone decides which other keys the room needs.
  if (room.zone < 1 || room.zone > boss_zone) table["zone"].fail("there is no such zone");
  const bool has_far_post = room.zone != boss_zone;
  if (has_far_post) room.far = table["far"].integer();
  if (const auto lamp = table.find("lamp")) room.lamp = lamp->integer();
  // The enemies are measured against the door and the far post, so these have to be sound first.
  check_room(room, earlier, table);

  for (const auto& [key, value] : table.entries()) {
    // Any other key is taken for an enemy type. A `far` in the boss's room therefore ends up there
    // as well and fails as an unknown type.
    const bool read =
        key == "zone" || key == "door" || key == "lamp" || (key == "far" && has_far_post);
    if (!read) read_enemies(room, key, value, sprites);
  }
  // Since only the boss is accepted in this zone, a count of one means exactly one boss.
  if (room.zone == boss_zone && room.enemies.size() != 1) table.fail("there must be one boss");
  return room;
}

void read_storey(LevelLayout& layout, Storey storey, const Node& table) {
  table.allow_only({kinds::mayin.text(), kinds::oda_kor.text(), "tunnel"});
  for (const Hazard& hazard : hazards) {
    for (const Node& x : table.list_or_empty(hazard.kind.text())) {
      layout.hazards.push_back(
          {.type = std::string(hazard.kind.text()), .at = {x.number(), hazard.y[storey]}});
      // Checked after it is stored, as the check finds the storey from the finished y.
      check_hazard(layout.hazards.back(), x);
    }
  }
  // A storey has at most one tunnel. It is read after the storey's hazards because check_tunnel()
  // looks for them in the layout.
  if (const auto ends = table.find("tunnel")) {
    ends->allow_only({"entry", "exit"});
    layout.tunnels.push_back({.storey = storey,
                              .entry_x = (*ends)["entry"].number(),
                              .exit_x = (*ends)["exit"].number()});
    check_tunnel(layout.tunnels.back(), layout, *ends);
  }
}

// A button is named in the file by its entity type and stored as the item it stands for.
Item read_button(const Node& name) {
  const auto catalogue = item_catalogue();
  const auto found = std::ranges::find(catalogue, name.text(), &ItemInfo::button);
  if (found == catalogue.end()) name.fail(fmt::format("unknown entity type `{}`", name.text()));
  return found->item;
}

}  // namespace

LevelLayout LevelLayout::read(const Node& file, const SpriteBook& sprites) {
  file.allow_only({"buttons", "room", storey_keys.bottom, storey_keys.middle, storey_keys.top});
  LevelLayout layout;
  for (const Node& table : file.list_or_empty("room")) {
    // Each room is added before the next is read, so `earlier` holds just the rooms listed above
    // it.
    layout.rooms.push_back(read_room(table, layout.rooms, sprites));
  }
  for (const Storey storey : all_storeys) {
    if (const auto table = file.find(storey_keys[storey])) read_storey(layout, storey, *table);
  }
  for (const Node& name : file.list_or_empty("buttons")) {
    // Tested before adding, so a list that fills the slots exactly is still accepted.
    if (layout.buttons.size() == item_slot_count) name.fail("all slots are taken");
    layout.buttons.push_back(read_button(name));
  }
  return layout;
}

BuildingFrame BuildingFrame::read(const Node& file, const KindList& known) {
  BuildingFrame frame;
  for (const auto& [type, places] : file.entries()) {
    // Only the type's name is checked here; the frame's places are not held to the layout rules.
    if (known.find(Kind(type)) == nullptr)
      places.fail(fmt::format("unknown entity type `{}`", type));
    for (const Node& place : places.list())
      frame.pieces.push_back({.type = type, .at = place.point()});
  }
  return frame;
}

}  // namespace grimbolt

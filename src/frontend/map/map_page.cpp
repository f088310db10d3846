/*
 * Builds the table of map pages at compile time. page() joins each landscape to its array of
 * stops, and the page's level range follows from two things: the index gives the first level, and
 * the number of stops gives the last. The table holds spans over the arrays, not copies, so both
 * are constants that live as long as the program. The scenes, the arrows and START keep references
 * into the table.
 */
#include "frontend/map/map_page.h"

#include <array>

#include "frontend/scene_names.h"

namespace grimbolt {
namespace {

using Stops = std::array<Vec2, scene_names::levels_per_map_page>;

// A river parts the two lands of a page. The landscape has its bridge between the twelfth stop and
// the thirteenth.

// clang-format off
constexpr Stops camp_and_swamp{{
    {135, 455}, {175, 555}, {285, 582},  {395, 578},  {500, 550},  {520, 450},
    {420, 410}, {315, 405}, {250, 330},  {320, 255},  {425, 252},  {530, 268},
    {740, 285}, {775, 385}, {765, 490},  {835, 572},  {945, 582},  {1055, 570},
    {1075, 470}, {970, 440}, {900, 360}, {955, 275},  {1065, 275}, {1140, 345},
}};

// A stop's place in its array decides its level: with 24 stops to a page, {130, 370} is level 25
// and {1130, 350} is level 48. To swap two entries is to swap two buttons.
constexpr Stops fjord_and_mine{{
    {130, 370}, {180, 280}, {290, 280},  {325, 378},  {240, 440},  {170, 520},
    {250, 585}, {360, 580}, {468, 560},  {462, 458},  {462, 355},  {560, 358},
    {765, 362}, {812, 272}, {920, 270},  {955, 365},  {870, 432},  {785, 502},
    {850, 582}, {960, 584}, {1068, 578}, {1135, 505}, {1062, 430}, {1130, 350},
}};

constexpr Stops desert_and_gardens{{
    {132, 442}, {140, 545}, {240, 585},  {325, 525},  {272, 432},  {250, 330},
    {338, 268}, {445, 265}, {515, 338},  {450, 418},  {438, 520},  {528, 566},
    {745, 568}, {855, 582}, {965, 582},  {1070, 555}, {1035, 458}, {925, 452},
    {818, 442}, {772, 350}, {858, 288},  {965, 288},  {1072, 290}, {1140, 368},
}};

constexpr Stops power_and_ashes{{
    {138, 398}, {200, 315}, {302, 278},  {410, 280},  {462, 368},  {370, 422},
    {265, 452}, {188, 525}, {275, 586},  {382, 578},  {482, 545},  {535, 455},
    {748, 452}, {778, 552}, {882, 580},  {932, 488},  {862, 405},  {812, 312},
    {902, 255}, {1005, 288}, {1035, 390}, {1032, 495}, {1115, 562}, {1158, 466},
}};
// clang-format on

constexpr std::array<Vec2, 3> citadel{{{230, 500}, {490, 560}, {760, 556}}};

constexpr MapPage page(int index, SpriteId landscape, Colour road, std::span<const Vec2> stops) {
  return {.scene_name = scene_names::map_pages.at(index),
          .first_level = index * scene_names::levels_per_map_page + 1,
          .landscape = landscape,
          .road = road,
          .stops = stops};
}

constexpr Colour dirt{214, 176, 122};
constexpr Colour gravel{206, 184, 170};
constexpr Colour limestone{250, 226, 184};
constexpr Colour cinders{150, 138, 168};
constexpr Colour red_carpet{200, 48, 76};

// The index given to page() must match the entry's place here, since the scene name and the first
// level both come from it. With 24 levels to a page the citadel starts at 4 * 24 + 1 = 97, and its
// three stops end it at 99.
constexpr std::array pages{
    page(0, "spr_map_camp_and_swamp"_sprite, dirt, camp_and_swamp),
    page(1, "spr_map_fjord_and_mine"_sprite, gravel, fjord_and_mine),
    page(2, "spr_map_desert_and_gardens"_sprite, limestone, desert_and_gardens),
    page(3, "spr_map_power_and_ashes"_sprite, cinders, power_and_ashes),
    page(4, "spr_map_citadel"_sprite, red_carpet, citadel),
};

}  // namespace

std::span<const MapPage> map_pages() { return pages; }

}  // namespace grimbolt

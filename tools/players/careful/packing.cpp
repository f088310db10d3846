#include "players/careful/packing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "data/kinds.h"

// He packs against what the panel says he will meet. Each threat weighs as much as the kinds that
// bring it, and each item is worth what it answers, less for a high price, which he can pay less
// often.

namespace grimbolt {
namespace {

using enum Item;

/// What hurts him in a level, or how well an item answers each threat, from 0 to 3.
struct Threats {
  double wear = 0;    ///< What wears his life down: all of the rest.
  double fire = 0;    ///< Shots, axes, rocks and rockets.
  double rush = 0;    ///< Those who run at him to bite, strike or burst.
  double tough = 0;   ///< Those who take many hits.
  double crowd = 0;   ///< Rooms full of enemies, and the points that they drop.
  double hazard = 0;  ///< Mines and traps on the floors.
};

/// Every level has soldiers, and many, a boss, crowds, and may have mines and traps.
constexpr Threats every_level{.fire = 2, .tough = 1, .crowd = 2, .hazard = 1};

struct Answer {
  Item item;
  Threats answers;
};

// clang-format off
constexpr auto answers = std::to_array<Answer>({
    {can25,            {.wear = 3, .fire = 0, .tough = 0, .crowd = 0, .hazard = 0}},
    {can50,            {.wear = 3, .fire = 0, .tough = 0, .crowd = 0, .hazard = 0}},
    {celikyelek,       {.wear = 2, .fire = 2, .tough = 0, .crowd = 0, .hazard = 0}},
    {double_celik,     {.wear = 2, .fire = 2, .tough = 0, .crowd = 0, .hazard = 0}},
    {kask,             {.wear = 1, .fire = 2, .tough = 0, .crowd = 0, .hazard = 0}},
    {swat_kalkan,      {.wear = 0, .fire = 2, .tough = 0, .crowd = 0, .hazard = 1}},
    {puan_artir,       {.wear = 1, .fire = 0, .tough = 0, .crowd = 3, .hazard = 0}},
    {hasar_artis,      {.wear = 0, .fire = 0, .tough = 3, .crowd = 2, .hazard = 0}},
    {headshot,         {.wear = 0, .fire = 0, .tough = 2, .crowd = 1, .hazard = 0}},
    {keskin_nisan,     {.wear = 0, .fire = 0, .tough = 1, .crowd = 0, .hazard = 0}},
    {deagle,           {.wear = 0, .fire = 0, .tough = 1, .crowd = 1, .hazard = 0}},
    {shoutgun,         {.wear = 0, .fire = 0, .rush = 2, .tough = 1, .crowd = 1, .hazard = 0}},
    {fast_shoutgun,    {.wear = 0, .fire = 0, .rush = 2, .tough = 1, .crowd = 2, .hazard = 0}},
    {uzi,              {.wear = 0, .fire = 0, .tough = 1, .crowd = 2, .hazard = 0}},
    {ak47,             {.wear = 0, .fire = 0, .tough = 1, .crowd = 2, .hazard = 0}},
    {minigun,          {.wear = 0, .fire = 0, .tough = 3, .crowd = 2, .hazard = 0}},
    {sniper,           {.wear = 0, .fire = 0, .tough = 0, .crowd = 2, .hazard = 0}},
    {bazooka,          {.wear = 0, .fire = 0, .tough = 2, .crowd = 1, .hazard = 0}},
    {dusman_atis_hizi, {.wear = 0, .fire = 2, .tough = 0, .crowd = 0, .hazard = 0}},
    {hizli_ates,       {.wear = 0, .fire = 0, .tough = 1, .crowd = 1, .hazard = 0}},
    {dual_silah,       {.wear = 0, .fire = 0, .tough = 1, .crowd = 1, .hazard = 0}},
    {lambasondurme,    {.wear = 0, .fire = 1, .tough = 0, .crowd = 0, .hazard = 0}},
    {yurume_ates,      {.wear = 0, .fire = 1, .rush = 0, .tough = 0, .crowd = 0, .hazard = 0}},
    {surunme,          {.wear = 0, .fire = 0, .tough = 1, .crowd = 0, .hazard = 1}},
    {mayin_aktif,      {.wear = 0, .fire = 0, .rush = 1, .tough = 0, .crowd = 0, .hazard = 1}},
    {kor,              {.wear = 0, .fire = 0, .tough = 0, .crowd = 0, .hazard = 2}},
    {elec,             {.wear = 0, .fire = 0, .tough = 0, .crowd = 1, .hazard = 1}},
    {grenade,          {.wear = 0, .fire = 0, .rush = 1, .tough = 0, .crowd = 2, .hazard = 0}},
    {dinamit,          {.wear = 0, .fire = 0, .tough = 1, .crowd = 1, .hazard = 0}},
    {bomba,            {.wear = 0, .fire = 0, .tough = 1, .crowd = 0, .hazard = 0}},
    {kat_yangin,       {.wear = 0, .fire = 0, .rush = 1, .tough = 0, .crowd = 1, .hazard = 0}},
});
// clang-format on

struct KindThreat {
  Kind kind;
  bool fires;
  bool rushes;
  bool tough;
};

constexpr auto kind_threats = std::to_array<KindThreat>({
    {.kind = kinds::enemy_kopek, .fires = false, .rushes = true, .tough = false},
    {.kind = kinds::enemy_sheep, .fires = false, .rushes = true, .tough = false},
    {.kind = kinds::enemy_zombi, .fires = false, .rushes = true, .tough = true},
    {.kind = kinds::enemy_mummy, .fires = true, .rushes = false, .tough = true},
    {.kind = kinds::enemy_guard, .fires = true, .rushes = false, .tough = true},
    {.kind = kinds::enemy_golem, .fires = true, .rushes = false, .tough = true},
    {.kind = kinds::enemy_drone, .fires = true, .rushes = false, .tough = false},
});

/// A price that he can pay this many times over from a fight's points halves an item's worth.
constexpr double dear = 15;

Threats threats_of(const EnemyPanel& panel) {
  Threats threats = every_level;
  if (panel.shows(Weapon::bazooka)) ++threats.fire;
  for (const KindThreat& kind : kind_threats) {
    if (!panel.shows(kind.kind)) continue;
    threats.fire += kind.fires ? 1 : 0;
    threats.rush += kind.rushes ? 1 : 0;
    threats.tough += kind.tough ? 1 : 0;
  }
  threats.wear = threats.fire + threats.rush + threats.tough + threats.hazard;
  return threats;
}

constexpr std::array threat_fields{&Threats::wear,  &Threats::fire,  &Threats::rush,
                                   &Threats::tough, &Threats::crowd, &Threats::hazard};

/// One strong answer to a threat already packed halves what the next answer to it is worth.
constexpr double answered_enough = 3;

const Threats& answer_of(Item item) {
  static constexpr Threats nothing;
  const auto* answer = std::ranges::find(answers, item, &Answer::item);
  return answer != answers.end() ? answer->answers : nothing;
}

}  // namespace

double worth_packing(Item item, const EnemyPanel& panel, Item newest,
                     std::span<const Item> packed) {
  if (item == newest) return std::numeric_limits<double>::infinity();
  const Threats threats = threats_of(panel);
  Threats covered;
  for (const Item other : packed) {
    for (const auto field : threat_fields) covered.*field += answer_of(other).*field;
  }
  double worth = 0;
  for (const auto field : threat_fields) {
    worth += answer_of(item).*field * threats.*field * answered_enough /
             (answered_enough + covered.*field);
  }
  return worth * dear / (dear + item_info(item).price);
}

}  // namespace grimbolt

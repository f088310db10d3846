/*
 * Maps items to rows of plain data, and applies a row's effect to the level's record or takes it
 * back. The item button calls `begin` once per purchase, after the price is paid. It calls `end`
 * on every step of its cool-down, and of a boss fight that bars the item, so `end` must bear being
 * repeated. `waits` keeps the button locked while an effect is still unspent.
 */
#include "items/item_effects.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "items/floor_fire.h"
#include "items/riot_shield.h"

namespace grimbolt {
namespace {

// Life and armour may overshoot: the hero settles his bars later in the same step.

template <int life>
void heal(const LevelEntity& button) {
  // The amount is a template argument so that `heal<25>` is an ordinary function and fits the
  // `action` pointer, which can carry no data.
  button.degisken().player_life += life;
}

/// It tops up to one vest's strength, and leaves what remains of a double vest alone.
void fit_vest(const LevelEntity& button) {
  Degisken& record = button.degisken();
  if (record.shieldbar > one_vest) return;
  // From a bar of 0 up to one vest, the sum is capped to exactly one vest. A fuller bar has
  // returned above, or the cap would cut a double vest down to one.
  record.shieldbar = std::min(record.shieldbar + one_vest, one_vest);
  record.shield = true;
}

void fit_double_vest(const LevelEntity& button) {
  button.degisken().shieldbar += full_vest;
  button.degisken().shield = true;
}

void fit_helmet(const LevelEntity& button) {
  button.degisken().kaskbar += full_helmet;
  button.degisken().kask = true;
}

void raise_shield(const LevelEntity& button) { button.scene().spawn<ItemPlayerSwat1>({}); }

/// The traps take it only while the use lasts, so it does not hold the button back.
void offer_traps(const LevelEntity& button) { button.degisken().elec_click = true; }

// clang-format off
constexpr auto effects = std::to_array<ItemEffect>({
    // Life and armour.
    {.item = Item::can25, .sound = "snd_item_can"_sound, .topic = Topic::health_pack,
     .popup = popups::health, .action = heal<25>},
    {.item = Item::can50, .sound = "snd_item_can"_sound, .topic = Topic::health_pack,
     .popup = popups::health, .action = heal<50>},
    {.item = Item::celikyelek, .sound = "snd_item_yelek"_sound, .topic = Topic::steel_vest,
     .popup = popups::armour, .action = fit_vest},
    {.item = Item::double_celik, .sound = "snd_item_yelek"_sound, .topic = Topic::double_vest,
     .popup = popups::armour, .action = fit_double_vest},
    {.item = Item::kask, .sound = "snd_item_kask"_sound, .topic = Topic::helmet,
     .popup = popups::helmet, .action = fit_helmet},
    {.item = Item::swat_kalkan, .sound = "snd_item_swat"_sound, .topic = Topic::riot_shield,
     .popup = popups::armour, .during_use = &Degisken::swat_kalkan, .action = raise_shield},

    // Weapons.
    {.item = Item::deagle, .sound = "snd_item_silah"_sound, .topic = Topic::deagle,
     .popup = popups::gun, .weapon = Weapon::deagle},
    {.item = Item::shoutgun, .sound = "snd_item_silah"_sound, .topic = Topic::shotgun,
     .popup = popups::gun, .weapon = Weapon::shotgun},
    {.item = Item::fast_shoutgun, .sound = "snd_item_silah"_sound, .topic = Topic::fast_shotgun,
     .popup = popups::gun, .weapon = Weapon::fast_shotgun},
    {.item = Item::uzi, .sound = "snd_item_silah"_sound, .topic = Topic::uzi,
     .popup = popups::gun, .weapon = Weapon::uzi},
    {.item = Item::ak47, .sound = "snd_item_silah"_sound, .topic = Topic::ak47,
     .popup = popups::gun, .weapon = Weapon::ak47},
    {.item = Item::minigun, .sound = "snd_item_silah"_sound, .topic = Topic::minigun,
     .popup = popups::gun, .weapon = Weapon::minigun},
    {.item = Item::sniper, .sound = "snd_item_silah"_sound, .topic = Topic::sniper,
     .popup = popups::gun, .weapon = Weapon::sniper},
    {.item = Item::bazooka, .sound = "snd_item_silah"_sound, .topic = Topic::bazooka,
     .popup = popups::gun, .weapon = Weapon::bazooka},

    // The rules of the fight.
    {.item = Item::hasar_artis, .sound = "snd_item_hasar"_sound, .topic = Topic::damage_boost,
     .popup = popups::damage, .during_use = &Degisken::hasar_gucu},
    {.item = Item::keskin_nisan, .sound = "snd_item_nisan"_sound, .topic = Topic::sharp_aim,
     .popup = popups::aim, .during_use = &Degisken::keskin_nisan},
    {.item = Item::headshot, .sound = "snd_item_headshot"_sound, .topic = Topic::headshot,
     .popup = popups::headshot, .during_use = &Degisken::headshot},
    {.item = Item::puan_artir, .sound = "snd_item_puan"_sound, .topic = Topic::point_boost,
     .popup = popups::points, .during_use = &Degisken::puan_arttir},
    {.item = Item::dusman_atis_hizi, .sound = "snd_item_dusmanatis"_sound, .topic = Topic::slow_enemy_fire,
     .popup = popups::slow_down, .during_use = &Degisken::dusman_atis_hizi},
    {.item = Item::hizli_ates, .sound = "snd_item_hizliates"_sound, .topic = Topic::fast_fire,
     .popup = popups::damage, .during_use = &Degisken::hizli_ates},
    {.item = Item::dual_silah, .sound = "snd_item_silah"_sound, .topic = Topic::dual_guns,
     .popup = popups::two_guns, .during_use = &Degisken::dual_silah},
    {.item = Item::yurume_ates, .sound = "snd_item_keepw"_sound, .topic = Topic::walk_and_fire,
     .popup = popups::walking, .during_use = &Degisken::yurume_ates, .barred_at_boss = true},

    // The building.
    {.item = Item::surunme, .sound = "snd_item_tunnel"_sound, .topic = Topic::crawl,
     .popup = popups::tunnel, .until_spent = {&Degisken::surunme}},
    {.item = Item::lambasondurme, .sound = "snd_item_lamba"_sound, .topic = Topic::lamp_off,
     .popup = popups::lamp, .until_spent = {&Degisken::lambatekrar, false}},
    {.item = Item::kor, .sound = "snd_item_lamba"_sound, .topic = Topic::trap_removal,
     .popup = popups::trap, .until_spent = {&Degisken::kor}},
    {.item = Item::elec, .sound = "snd_item_hizliates"_sound, .topic = Topic::trap_activation,
     .popup = popups::trap,
     .during_use = &Degisken::elec_active, .action = offer_traps},
    {.item = Item::mayin_aktif, .sound = "snd_item_lamba"_sound, .topic = Topic::mine_activation,
     .popup = popups::mine, .until_spent = {&Degisken::mayin_aktif_etme}},

    // Explosives.
    {.item = Item::grenade, .sound = "snd_item_bomb"_sound, .topic = Topic::grenade,
     .popup = popups::grenade, .until_spent = {&Degisken::grenade_durumu}},
    {.item = Item::dinamit, .sound = "snd_item_bomb"_sound, .topic = Topic::dynamite,
     .popup = popups::dynamite, .until_spent = {&Degisken::dinamit_durumu}},
    {.item = Item::bomba, .sound = "snd_item_clock_bomb"_sound, .topic = Topic::clock_bomb,
     .popup = popups::clock, .during_use = &Degisken::bomba},
    {.item = Item::kat_yangin, .sound = "snd_item_fire"_sound, .topic = Topic::floor_fire,
     .popup = popups::fire, .action = set_floor_on_fire},
});
// clang-format on

}  // namespace

void ItemEffect::begin(const LevelEntity& button) const {
  Degisken& record = button.degisken();
  if (weapon) record.weapon_item = *weapon;
  if (during_use != nullptr) record.*during_use = true;
  // The value comes from the row because it is not always true: the lamp item waits with
  // `lambatekrar` at false.
  if (until_spent.flag != nullptr) record.*until_spent.flag = until_spent.value;
  // This comes last, so that the flags are set before anything is spawned: the riot shield is
  // spawned with `swat_kalkan` already true.
  if (action != nullptr) action(button);
}

void ItemEffect::end(Degisken& degisken) const {
  // The pistol comes back only if this item's gun is still the one in the record. Buy the uzi,
  // then the ak47: when the uzi's use ends, `weapon_item` is `ak47` and stays. An item without a
  // weapon changes nothing here, since an empty optional never equals a value.
  if (weapon == degisken.weapon_item) degisken.weapon_item = Weapon::pistol;
  // No two rows share a `during_use` field. If they did, the cooling button of one would clear the
  // other's use at every step. `until_spent` is left alone, so a grenade that was bought outlasts
  // the button's use.
  if (during_use != nullptr) degisken.*during_use = false;
}

// `ItemButton` asks this when it decides whether the item is on sale, and again at the tap. An
// item without a flag never waits; the mine item waits for as long as `mayin_aktif_etme` is true.
bool ItemEffect::waits(const Degisken& degisken) const {
  return until_spent.flag != nullptr && degisken.*until_spent.flag == until_spent.value;
}

// The result refers into the constant table, so a button may keep it for life. An item without a
// row throws, and `Item::none` is one: `place_chosen_items` skips it before it makes a button.
const ItemEffect& effect_of(Item item) {
  const auto* row = std::ranges::find(effects, item, &ItemEffect::item);
  if (row == effects.end()) throw std::out_of_range("an item without an effect");
  return *row;
}

}  // namespace grimbolt

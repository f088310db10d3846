#pragma once

#include <array>

#include "runtime/core/name.h"

/// The kinds of entity in a level that one folder reaches in another. A kind that only its own
/// folder knows is declared beside its class.
namespace grimbolt::kinds {

// The level, the hero and the building.
inline constexpr Kind degisken{"degisken"};        ///< The level-state record.
inline constexpr Kind ps{"ps"};                    ///< The particle system.
inline constexpr Kind player_body{"player_body"};  ///< The hero.
inline constexpr Kind baslangic{"baslangic"};      ///< The level-start countdown.
inline constexpr Kind savas{"savas"};              ///< A battle zone's trigger, numbered 1..10.
inline constexpr Kind lamba{"lamba"};              ///< A battle zone's lamp, numbered 1..10.
inline constexpr Kind kapi{"kapi"};                ///< A door.
inline constexpr Kind kapi_kolon{"kapi_kolon"};    ///< A door post.
inline constexpr Kind lift_shaft{"lift_shaft"};
inline constexpr Kind zemin_yol{"zemin_yol"};      ///< The walkway.
inline constexpr Kind zemin_tavan{"zemin_tavan"};  ///< The walkway's front lip.
inline constexpr Kind zemin_taban{"zemin_taban"};  ///< A slab's underside, the ceiling of a room.
inline constexpr Kind oda_kor{"oda_kor"};          ///< An electric floor trap.

// The HUD and the level's end.
inline constexpr Kind skor{"skor"};    ///< The purse, the score and the talk line.
inline constexpr Kind devam{"devam"};  ///< The level-complete button.
inline constexpr Kind bitti{"bitti"};  ///< The level-failed button.

// The hero's shots.
inline constexpr Kind bullet_b{"bullet_b"};                    ///< A bullet, or a first pellet.
inline constexpr Kind bullet_b2{"bullet_b2"};                  ///< A second pellet.
inline constexpr Kind bullet_b3{"bullet_b3"};                  ///< A third pellet.
inline constexpr Kind bullet_sniper{"bullet_sniper"};          ///< A sniper shot.
inline constexpr Kind bullet_sniper2{"bullet_sniper2"};        ///< The second gun's sniper shot.
inline constexpr Kind bullet_bazooka_b{"bullet_bazooka_b"};    ///< His rocket.
inline constexpr Kind p_bazooka_patlama{"p_bazooka_patlama"};  ///< His rocket's blast.

// Items and explosives.
inline constexpr Kind grenade{"grenade"};
inline constexpr Kind patlama{"patlama"};  ///< A grenade's blast.
inline constexpr Kind dynamite{"dynamite"};
inline constexpr Kind dynamite_patlama{"dynamite_patlama"};      ///< Dynamite's blast.
inline constexpr Kind mayin{"mayin"};                            ///< A mine.
inline constexpr Kind mayin_patlama{"mayin_patlama"};            ///< A mine's blast.
inline constexpr Kind geri_sayim{"geri_sayim"};                  ///< A clock bomb's countdown.
inline constexpr Kind geri_sayim_patlama{"geri_sayim_patlama"};  ///< A clock bomb's blast.
inline constexpr Kind alev{"alev"};                              ///< A flame of the floor fire.
inline constexpr Kind item_player_swat_1{"item_player_swat_1"};  ///< The carried riot shield.

// The enemies of the battle zones, each numbered by its zone.
inline constexpr Kind enemy_body{"enemy_body"};    ///< A soldier.
inline constexpr Kind enemy_zombi{"enemy_zombi"};  ///< A zombie.
inline constexpr Kind enemy_sheep{"enemy_sheep"};
inline constexpr Kind enemy_kopek{"enemy_kopek"};  ///< A dog.
inline constexpr Kind enemy_golem{"enemy_golem"};
inline constexpr Kind enemy_guard{"enemy_guard"};
inline constexpr Kind enemy_mummy{"enemy_mummy"};

/// The kinds that make up a zone's group: its fight lasts while one of them is left.
inline constexpr std::array zone_enemies{enemy_body,  enemy_zombi, enemy_sheep, enemy_kopek,
                                         enemy_golem, enemy_guard, enemy_mummy};

// The enemies outside the groups.
inline constexpr Kind enemy_drone{"enemy_drone"};
inline constexpr Kind enemy_skeleton_1{"enemy_skeleton_1"};
inline constexpr Kind boss{"boss"};

// What enemies throw, fire and leave.
inline constexpr Kind bullet_e{"bullet_e"};                  ///< An enemy's bullet.
inline constexpr Kind bullet_boss_1{"bullet_boss_1"};        ///< The boss's bullet.
inline constexpr Kind bullet_bazooka_e{"bullet_bazooka_e"};  ///< An enemy's rocket.
inline constexpr Kind balta{"balta"};                        ///< A guard's axe.
inline constexpr Kind kaya{"kaya"};                          ///< A golem's rock.
inline constexpr Kind fire{"fire"};                          ///< A mummy's fire.
inline constexpr Kind enemy_sheep_die{"enemy_sheep_die"};    ///< A sheep's blast.
inline constexpr Kind mummy_aktif{"mummy_aktif"};            ///< A mummy's rising.
inline constexpr Kind skeleton_aktif{"skeleton_aktif"};      ///< A skeleton's rising.

}  // namespace grimbolt::kinds

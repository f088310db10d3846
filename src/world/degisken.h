#pragma once

#include <array>

#include "data/level_id.h"
#include "data/storeys.h"
#include "data/weapons.h"
#include "runtime/scene/entity.h"
#include "world/harm.h"
#include "world/talker.h"

namespace grimbolt {

enum class Outcome { none, complete, failed };

inline constexpr int full_life = 100;
inline constexpr int one_vest = 100;
inline constexpr int full_vest = 2 * one_vest;
inline constexpr int full_helmet = 100;

/// The level-state record: what the entities of a level share. It is the first entity of every
/// level, and the others read and write its fields directly; a change takes effect when its reader
/// next runs. It also sets up the optional layers, and ends the level with its panel and button.
class Degisken final : public Entity {
 public:
  explicit Degisken(LevelId id);

  /// Whether that battle zone, 1..10, is being fought.
  bool& savas(int zone) { return savas_.at(zone - 1); }
  bool savas(int zone) const { return savas_.at(zone - 1); }
  void end_all_fights() { savas_ = {}; }

  bool hero_alive() const { return player_life > 0; }
  Vec2 hero_position() const { return {playerx, playery}; }

  /// Subtracts whole, whatever the bars hold; the hero's next step takes spent armour off.
  void take(const Loss& loss);
  void take(const Harm& harm);

  /// How many times faster than usual the hero's knife hits.
  int itemyuru() const { return yurume_ates ? 3 : 1; }

  const LevelId level;
  Talker* talker = nullptr;  ///< Set by the HUD.

  // The hero, as he published himself at the end of his last step.
  double playerx = 1254;
  double playery = walking_y.bottom;
  Facing playerscale = Facing::left;
  double playeralpha = 1;

  // Life and armour.
  int player_life = full_life;
  bool shield = false;  ///< The vest is worn.
  int shieldbar = 0;    ///< The vest's strength.
  bool kask = false;    ///< The helmet is worn.
  int kaskbar = 0;      ///< The helmet's strength.

  // Weapons.
  Weapon weapon_item = Weapon::pistol;  ///< The weapon whose item is in use, else the pistol.
  Weapon silah = Weapon::pistol;  ///< The weapon in his hands; he changes it walking or fighting.
  bool dual_silah = false;        ///< He has a second gun of the same kind.

  // Items that last for a time.
  bool bomba = false;             ///< A tap on an enemy marks it for the clock bomb.
  bool hasar_gucu = false;        ///< His shots do more damage.
  bool headshot = false;          ///< Every bullet does a headshot's damage.
  bool puan_arttir = false;       ///< Pick-ups come one grade higher.
  bool dusman_atis_hizi = false;  ///< Enemies fire half as often.
  bool hizli_ates = false;        ///< He fires twice as often.
  bool keskin_nisan = false;      ///< His aim does not stray.
  bool yurume_ates = false;       ///< He walks on while he fires.
  bool swat_kalkan = false;       ///< He carries the riot shield.
  bool elec_active = false;       ///< The electric item is in use.
  /// What `hasar_gucu` multiplies a bullet's damage by.
  static constexpr double hasar_artis_degeri = 4.1;

  // Items that wait for the one event that uses them up.
  bool surunme = false;           ///< He crawls through the next tunnel.
  bool grenade_durumu = false;    ///< A grenade is readied.
  bool dinamit_durumu = false;    ///< A stick of dynamite is readied.
  bool kor = false;               ///< The next trap that is tapped is removed.
  bool elec_click = false;        ///< The next trap that is tapped is electrified.
  bool mayin_aktif_etme = false;  ///< The next mine that is tapped is armed.
  bool lambatekrar = true;        ///< Lamps ignore taps; while false, the next one tapped goes out.

  // Whether the next such blast or fire may hurt him. The hit clears it, the blast's end sets it.
  bool mayin_zarar = true;  ///< A mine's blast.
  bool kuzupatla = true;    ///< A sheep's blast.
  bool mumyayan = true;     ///< A mummy's fire.

  bool tunelk = false;  ///< He has entered a tunnel and not yet reached its exit cover.

  Outcome bittikare = Outcome::none;    ///< The level-end panel that is shown.
  Outcome bittibutton = Outcome::none;  ///< The level-end button that is still to be spawned.

 private:
  void on_create() override;
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void spawn_end_button();
  void show_banner_once();

  std::array<bool, boss_zone> savas_{};
  bool reklam_ = true;  ///< The level's banner is still to be shown.
};

}  // namespace grimbolt

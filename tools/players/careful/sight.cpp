#include "players/careful/sight.h"

#include <algorithm>
#include <array>
#include <limits>

#include "hud/puan.h"
#include "hud/skor.h"

namespace grimbolt {
namespace {

/// What he has learnt about each kind: how much it can take, and how it hurts.
struct Known {
  Kind kind;
  double strength;
  bool rushes = false;
  bool shoots = false;
};

constexpr double many_hits = 1000;

constexpr auto known_enemies = std::to_array<Known>({
    {.kind = kinds::enemy_body, .strength = 100, .shoots = true},
    {.kind = kinds::enemy_kopek, .strength = 100, .rushes = true},
    {.kind = kinds::enemy_sheep, .strength = 100, .rushes = true},
    {.kind = kinds::enemy_zombi, .strength = 1000, .rushes = true},
    {.kind = kinds::enemy_mummy, .strength = 1000, .shoots = true},
    {.kind = kinds::enemy_guard, .strength = 1500, .shoots = true},
    {.kind = kinds::enemy_golem, .strength = 4000, .shoots = true},
    {.kind = kinds::boss, .strength = 2500, .shoots = true},
});

// The tunnel's hatches, which he sees in the walkway.
constexpr Kind entry_hatch{"tunel_kapak"};
constexpr Kind exit_hatch{"tunel_kapak_cikis"};

constexpr double far_away = std::numeric_limits<double>::infinity();
/// He stands a little short of a door while he fights, and an enemy may come a little past it.
constexpr double doorway = 20;
/// A pick-up that moves faster than this is on its way to the purse.
constexpr double fastest_drift = 5;
/// An enemy this near a trap's middle stands on it, or will as he moves about. Those who run at the
/// hero cross it in a moment.
constexpr double trap_reach = 60;
/// A clock bomb's countdown hangs this near over the enemy that carries it.
constexpr double marker_reach = 10;

/// The hero's floor, measured from him the way he walks.
class Floor {
 public:
  Floor(const Scene& scene, Vec2 hero) : scene_(scene), hero_(hero), storey_(storey_at(hero.y)) {}

  std::optional<Sight::Room> next_room() const {
    double nearest = far_away;
    each_enemy(-doorway, far_away,
               [&](const Known&, const Entity&, double way) { nearest = std::min(nearest, way); });
    if (nearest == far_away) return std::nullopt;

    double door = 0;
    double end = far_away;
    each_ahead(kinds::kapi_kolon, [&](const Entity& /*post*/, double way) {
      if (way < nearest || way < doorway) {
        door = std::max(door, way);
      } else {
        end = std::min(end, way);
      }
    });
    return room_between(door, end);
  }

  std::optional<Sight::Ahead> nearest(Kind kind) const {
    std::optional<Sight::Ahead> found;
    each_ahead(kind, [&](const Entity& thing, double way) {
      if (way > 0 && (!found || way < found->distance))
        found = Sight::Ahead{thing.tap_area().centre(), way};
    });
    return found;
  }

  /// The strength of the enemies from that far ahead to that far.
  double strength_between(double from, double to) const {
    double strength = 0;
    each_enemy(from, to,
               [&](const Known& known, const Entity&, double) { strength += known.strength; });
    return strength;
  }

  double way_to_boss() const {
    double boss_door = far_away;
    for (const Entity& door : scene_.all(kinds::kapi)) {
      if (storey_at(door.position.y) == Storey::top)
        boss_door = std::min(boss_door, door.position.x);
    }
    const double rest_of_floor =
        way_along(storey_) == Facing::left ? hero_.x : view.right - hero_.x;
    const int floors_above = static_cast<int>(Storey::top) - static_cast<int>(storey_);
    return rest_of_floor + floors_above * view.width() - boss_door;
  }

 private:
  template <class Visit>
  void each_ahead(Kind kind, Visit visit) const {
    for (const Entity& entity : scene_.all(kind)) {
      const double way = (entity.position.x - hero_.x) * forward(way_along(storey_));
      if (entity.visible && storey_at(entity.position.y) == storey_ && way > -doorway)
        visit(entity, way);
    }
  }

  template <class Visit>
  void each_enemy(double from, double to, Visit visit) const {
    for (const Known& known : known_enemies) {
      each_ahead(known.kind, [&](const Entity& enemy, double way) {
        if (way >= from && way <= to) visit(known, enemy, way);
      });
    }
  }

  bool carries_bomb(const Entity& enemy) const {
    return std::ranges::any_of(scene_.all(kinds::geri_sayim), [&](const Entity& marker) {
      return std::abs(marker.position.x - enemy.position.x) < marker_reach &&
             marker.position.y < enemy.position.y;
    });
  }

  Sight::Room room_between(double door, double end) const {
    Sight::Room room{.distance = door, .length = end - door, .strength = 0};
    std::vector<std::pair<double, Target>> foes;
    each_enemy(-doorway, end, [&](const Known& known, const Entity& enemy, double /*way*/) {
      room.strength += known.strength;
      ++room.enemies;
      room.rushers += known.rushes ? 1 : 0;
      room.shooters += known.shoots ? 1 : 0;
      room.tough += known.strength >= many_hits ? 1 : 0;
      room.has_boss |= known.kind == kinds::boss;
      if (!carries_bomb(enemy)) {
        foes.emplace_back(known.strength,
                          Target{enemy.tap_area().centre(), enemy.motion.velocity()});
      }
    });
    std::ranges::stable_sort(foes, std::greater{}, &std::pair<double, Target>::first);
    for (const auto& [strength, foe] : foes) room.foes.push_back(foe);

    const auto within = [&](double way) { return way >= door && way <= end; };
    each_ahead(kinds::lamba, [&](const Entity& lamp, double way) {
      if (within(way)) room.lamp = lamp.position;
    });
    each_ahead(kinds::oda_kor, [&](const Entity& trap, double way) {
      if (within(way)) room.trap = trap.tap_area().centre();
    });
    if (room.trap) {
      each_enemy(-doorway, end, [&](const Known& known, const Entity& enemy, double) {
        const bool on_it = std::abs(enemy.position.x - room.trap->x) <= trap_reach;
        if (on_it && known.shoots) room.on_trap += known.strength;
      });
    }
    each_ahead(kinds::mayin, [&](const Entity& mine, double way) {
      if (within(way)) room.mine = mine.tap_area().centre();
    });
    return room;
  }

  const Scene& scene_;
  Vec2 hero_;
  Storey storey_;
};

/// Where the hero sets foot on each floor: the bottom at his start, the others off their lifts.
Vec2 start_of(Storey storey, Vec2 hero) {
  if (storey == storey_at(hero.y)) return hero;
  return {way_along(storey) == Facing::left ? view.right : view.left, walking_y[storey]};
}

/// The next tunnel that he will come to, on his floor or on one that he has still to climb to: the
/// whole building is in view.
Sight::NextTunnel find_next_tunnel(const Scene& scene, Vec2 hero) {
  for (const Storey storey : all_storeys) {
    if (static_cast<int>(storey) < static_cast<int>(storey_at(hero.y))) continue;
    const Floor floor(scene, start_of(storey, hero));
    const std::optional<Sight::Ahead> entry = floor.nearest(entry_hatch);
    if (!entry) continue;
    const std::optional<Sight::Ahead> exit = floor.nearest(exit_hatch);
    return {.strength = floor.strength_between(entry->distance, exit ? exit->distance : far_away),
            .on_his_floor = storey == storey_at(hero.y)};
  }
  return {};
}

}  // namespace

Sight Sight::of(const Scene& scene) {
  const Degisken& level = *scene.first<Degisken>(kinds::degisken);
  const Floor floor(scene, level.hero_position());
  Sight sight{.life = level.player_life,
              .vest = level.shieldbar,
              .helmet = level.kask,
              .has_bought_weapon = level.weapon_item != Weapon::pistol,
              .purse = Skor::of(scene).point(),
              .lamps_marked = !level.lambatekrar,
              .mines_marked = level.mayin_aktif_etme,
              .traps_marked = level.kor || (level.elec_active && level.elec_click),
              .crawl_armed = level.surunme,
              .way_to_boss = floor.way_to_boss(),
              .next_tunnel = find_next_tunnel(scene, level.hero_position())};
  if (is_walking_y(level.playery)) {
    sight.room = floor.next_room();
    sight.trap = floor.nearest(kinds::oda_kor);
    sight.mine = floor.nearest(kinds::mayin);
    sight.on_floor = floor.strength_between(-doorway, far_away);
  }
  for (const ItemButton& button : scene.all<ItemButton>(ItemButton::own_kind)) {
    sight.buttons.push_back({button.item(), button.price(), button.state(), button.position});
  }
  for (const Entity& pick_up : scene.all(Puan::own_kind)) {
    if (pick_up.motion.speed() > fastest_drift) continue;
    sight.pick_ups.push_back({pick_up.number(), pick_up.position, pick_up.motion.velocity()});
  }
  return sight;
}

const Sight::Button* Sight::button(Item item) const {
  const auto found = std::ranges::find(buttons, item, &Button::item);
  return found != buttons.end() ? &*found : nullptr;
}

bool Sight::in_use(Item item) const {
  const Button* found = button(item);
  return found != nullptr && found->state == ItemButton::State::in_use;
}

bool Sight::on_sale(Item item) const {
  const Button* found = button(item);
  return found != nullptr && found->state == ItemButton::State::ready;
}

}  // namespace grimbolt

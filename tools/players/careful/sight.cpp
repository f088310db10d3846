#include "players/careful/sight.h"

#include <algorithm>
#include <array>
#include <limits>

#include "hud/puan.h"
#include "hud/skor.h"

namespace grimbolt {
namespace {

/// What he has learnt about how much each kind can take.
struct Known {
  Kind kind;
  double strength;
};

constexpr auto known_enemies = std::to_array<Known>({
    {.kind = kinds::enemy_body, .strength = 100},
    {.kind = kinds::enemy_kopek, .strength = 100},
    {.kind = kinds::enemy_sheep, .strength = 100},
    {.kind = kinds::enemy_zombi, .strength = 1000},
    {.kind = kinds::enemy_mummy, .strength = 1000},
    {.kind = kinds::enemy_guard, .strength = 1500},
    {.kind = kinds::enemy_golem, .strength = 4000},
    {.kind = kinds::boss, .strength = 2500},
});

constexpr double far_away = std::numeric_limits<double>::infinity();
/// He stands a little short of a door while he fights, and an enemy may come a little past it.
constexpr double doorway = 20;
/// A pick-up that moves faster than this is on its way to the purse.
constexpr double fastest_drift = 5;

/// The hero's floor, measured from him the way he walks.
class Floor {
 public:
  Floor(const Scene& scene, Vec2 hero) : scene_(scene), hero_(hero), storey_(storey_at(hero.y)) {}

  std::optional<Sight::Room> next_room() const {
    double nearest = far_away;
    for (const Known& known : known_enemies) {
      each_ahead(known.kind,
                 [&](const Entity& /*entity*/, double way) { nearest = std::min(nearest, way); });
    }
    if (nearest == far_away) return std::nullopt;

    double door = 0;
    double end = far_away;
    each_ahead(kinds::kapi_kolon, [&](const Entity& /*entity*/, double way) {
      if (way < nearest || way < doorway) {
        door = std::max(door, way);
      } else {
        end = std::min(end, way);
      }
    });
    return room_between(door, end);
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

  Sight::Room room_between(double door, double end) const {
    Sight::Room room{.distance = door, .strength = 0};
    for (const Known& known : known_enemies) {
      each_ahead(known.kind, [&](const Entity& /*entity*/, double way) {
        if (way > end) return;
        room.strength += known.strength;
        room.has_boss |= known.kind == kinds::boss;
      });
    }
    each_ahead(kinds::lamba, [&](const Entity& lamp, double way) {
      if (way >= door && way <= end) room.lamp = lamp.position;
    });
    return room;
  }

  const Scene& scene_;
  Vec2 hero_;
  Storey storey_;
};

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
              .way_to_boss = floor.way_to_boss()};
  if (is_walking_y(level.playery)) sight.room = floor.next_room();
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

}  // namespace grimbolt

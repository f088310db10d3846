/*
 * Defines the dog, whose table, speeds and gaits feed one class. On patrol its pacing changes only
 * the direction; in the attack it sets facing and speed anew each step until it overlaps the hero.
 * Touching him switches its sprite and costs the dog a stab from its own table.
 */
#include "enemies/enemies_kinds.h"
#include "enemies/habits.h"
#include "enemies/remains.h"
#include "enemies/zone_enemy.h"

namespace grimbolt {
namespace {

// A stab takes 80 of its 100, so a second one finishes it. Fire has the default repeat, every
// step: fourteen steps take 98 and the fifteenth kills.
constexpr Hurts dog_hurts{
    .life = 100,
    .bleeds = {.blood = &kan_k},
    .mark_height = 20,
    .shots = {.drop_at = {.dy = -65}, .sound = "snd_bullet_hit"_sound},
    .stab = {.life = 80,
             .signs = {.splats = 1,
                       .drop = {.grade = 1, .at = {.dy = -65, .top_floor_dy = 20}},
                       .sound = "snd_knife_hit"_sound}},
    .rocket = {.life = 30,
               .at_times = {.repeat = once, .signs = {.splats = 3, .drop = rocket_drop}}},
    .grenade = {.life = 100, .repeat = once, .when = at_frame<2>, .signs = {.splats = 3}},
    .dynamite = {.life = 100, .signs = {.splats = 3}},
    .clock_bomb = {.life = {80, 90, 100},
                   .repeat = once,
                   .signs = {.splats = 1,
                             .drop = {.grade = 1, .at = {.dy = -20, .top_floor_dy = 20}}}},
    .mine = {.life = 100, .when = past_frame<9>},
    .sheep = {.life = 10, .repeat = once, .when = from_frame<1>, .signs = {.splats = 1}},
    .fire = {.life = 7},
    .trap = {.life = 1},
};

constexpr Spread gaits{.least = 0.95, .most = 1};
// With the default step of 0.01 this gives eleven speeds, 1.50 to 1.60.
constexpr Spread patrol_speeds{.least = 1.5, .most = 1.6};
constexpr double attack_speed = 3;
constexpr double stopping_overlap = 20;
// Only drawn: the dog's own sprite stays spr_dog, the one that look() compares with.
constexpr Gait trot{.cycle = "spr_dog_trot"_sprite, .pace = 0.75};
constexpr Gait bound{.cycle = "spr_dog"_sprite, .pace = 3};

constexpr CorpseType corpse{.kind = Kind("enemy_kopek_die"), .cry = "snd_dog_die"_sound};

/// The dog: fast and frail. It trots between the door posts until its zone is fought, then runs at
/// the hero and ends on his knife.
class EnemyKopek final : public ZoneEnemy {
 public:
  // Takes the same table in each zone, unlike the soldier.
  explicit EnemyKopek(int zone) : ZoneEnemy(kinds::enemy_kopek, zone, dog_hurts) {}

 private:
  void arrive() override {
    set_sprite("spr_dog"_sprite);
    take_lane(lanes::dog);
    animation.speed = gaits.roll(random());
    motion.set_speed(patrol_speeds.roll(random()));
    on_contact(kinds::player_body, [this](Entity& /*hero*/) { bite(); });
  }

  void patrol() override {
    // Undoes the sprite that bite() sets; attack() leaves it in place.
    set_sprite("spr_dog"_sprite);
    pacing_.steer();
    havlama_.idle("snd_dog_bark"_sound);
  }

  void attack() override {
    saldir_.clamour("snd_dog_attack"_sound);
    // Returns before turning, so a dog that has arrived keeps its facing.
    if (reaches_hero(stopping_overlap)) return motion.set_speed(0);
    turn_to_hero();
    motion.set_speed(attack_speed);
  }

  void bite() {
    turn_to_hero();
    set_sprite("spr_dog_saldiri"_sprite);
    vitals().take_stab();
  }

  Look look() const override {
    // The bounding cycle is also the sprite of both gaits, hence the first argument. While the
    // bite's sprite is set, striding() falls back to the usual look.
    return striding(bound.cycle, degisken().savas(zone()) ? bound : trot);
  }

  void leave_remains() override {
    const Lie lie{.facing = toward_hero(), .depth = corpse_depth(lanes::dog[storey()], position.y)};
    scene().spawn<Corpse>(position, corpse, "spr_enemy_kopek_die"_sprite, lie);
  }

  Pacing pacing_{*this};
  Voice havlama_{*this};  ///< Its bark on patrol.
  // Apart from the patrol's voice, so a recent bark there does not delay the first one here.
  Voice saldir_{*this};   ///< Its bark in the attack.
};

}  // namespace

void add_dog(KindList& list) { list.add_numbered<EnemyKopek>(kinds::enemy_kopek); }

}  // namespace grimbolt

/*
 * Turns contacts and floor checks into lost life, blood, sound and drops. Contacts set up by
 * watch(), and the calls check_floor() and take_stab(), lead either to suffer(), which reads a row
 * of the table of hurts, or to take_shot(), which reads the hero's gun. Gates decide how often a
 * source counts, and both ways share show(), bleed() and drop().
 */
#include "enemies/vitals.h"

#include "data/gun.h"
#include "enemies/enemy.h"
#include "hud/puan.h"
#include "world/building/oda_kor.h"

namespace grimbolt {
namespace {

// Divided by `itemyuru()` before use: a result of 1.5 there makes the interval 20.
constexpr double stab_interval = 30;
constexpr int sniper_interval = 10;
constexpr int headshot_damage = 100;

// `never` wins over `steps`. With 0 steps the gate is not touched, and every call passes.
bool pass(Gate& gate, Repeat repeat) {
  if (repeat.never) return gate.pass_once();
  return repeat.steps == 0 || gate.pass(repeat.steps);
}

int grade_at(const HitRule& rule, HitPlace place) {
  if (place == HitPlace::head) return rule.grades.head;
  return place == HitPlace::body ? rule.grades.body : rule.grades.legs;
}

}  // namespace

// A Source refers to its row in the table and does not copy it. `hurts_` is declared ahead of the
// sources, so it is bound before they read it.
Vitals::Vitals(Enemy& enemy, const Hurts& hurts)
    : life(hurts.life),
      enemy_(enemy),
      hurts_(hurts),
      stab_(enemy, hurts_.stab),
      rocket_(enemy, hurts_.rocket),
      grenade_(enemy, hurts_.grenade),
      dynamite_(enemy, hurts_.dynamite),
      clock_bomb_(enemy, hurts_.clock_bomb),
      mine_(enemy, hurts_.mine),
      sheep_(enemy, hurts_.sheep),
      fire_(enemy, hurts_.fire),
      trap_(enemy, hurts_.trap),
      bicaklama_araligi_(enemy),
      sniper_hasar_araligi_(enemy),
      sniper_hasar_araligi2_(enemy) {}

void Vitals::watch() {
  watch_blast(kinds::alev, fire_);
  watch_blast(kinds::geri_sayim_patlama, clock_bomb_);
  watch_blast(kinds::dynamite_patlama, dynamite_);
  watch_blast(kinds::patlama, grenade_);
  watch_blast(kinds::enemy_sheep_die, sheep_);
  watch_blast(kinds::p_bazooka_patlama, rocket_, Reaches::hidden_too);
  if (!hurts_.shots.bulletproof) watch_shots();
  if (!hurts_.shots.sniper_proof) {
    watch_sniper(kinds::bullet_sniper, sniper_hasar_araligi_);
    watch_sniper(kinds::bullet_sniper2, sniper_hasar_araligi2_);
  }
}

void Vitals::watch_blast(Kind kind, Source& source, Reaches reaches) {
  // A row that takes no life gets no callback, so its signs are not shown either.
  if (source.hurt.life.empty()) return;
  // The callback keeps `this` and a reference to a member, so the Vitals must stay where it is
  // once it watches.
  enemy_.on_contact(kind, [this, kind, &source, reaches](Entity& /*blast*/) {
    const bool exposed = enemy_.visible || reaches == Reaches::hidden_too;
    if (exposed && is_moment(kind, source.hurt)) suffer(source);
  });
}

void Vitals::watch_shots() {
  for (const Kind kind : {kinds::bullet_b, kinds::bullet_b2, kinds::bullet_b3}) {
    // With the flag set, a `bullet_b3` that lands at life 0 or below is still removed, but it
    // hurts and drops nothing.
    const bool spares_dying = kind == kinds::bullet_b3 && hurts_.shots.last_pellet_spares_dying;
    enemy_.on_contact(kind, [this, spares_dying](Entity& shot) {
      if (life > 0 || !spares_dying) take_shot();
      shot.remove();
    });
  }
}

void Vitals::watch_sniper(Kind kind, Gate& gate) {
  enemy_.on_contact(kind, [this, &gate](Entity& /*shot*/) {
    // The shot is not removed here, so the gate alone spaces out its hits. In between, a graze
    // draws blood without loss of life, sound or drop.
    if (gate.pass(sniper_interval)) {
      take_shot();
    } else if (hurts_.shots.sniper_shots_graze) {
      bleed(hurts_.shots.splats);
    }
  });
}

void Vitals::check_floor() {
  const Hurt& mine = hurts_.mine;
  // A reach of 80 counts an enemy at exactly 80; a reach of 0 asks for contact instead.
  const bool in_blast = mine.reach > 0 ? enemy_.distance_to(kinds::mayin_patlama) <= mine.reach
                                       : enemy_.touches(kinds::mayin_patlama);
  // is_moment() may dereference the scene's first blast, so it is asked only after `in_blast`
  // holds.
  if (in_blast && enemy_.visible && is_moment(kinds::mayin_patlama, mine)) suffer(mine_);

  const auto* trap = static_cast<const OdaKor*>(enemy_.touching(kinds::oda_kor));
  if (trap != nullptr && trap->elek) suffer(trap_);
}

bool Vitals::take_stab() {
  // True means that this gate let the stab through. suffer() may still take nothing, if the row is
  // empty or its own gate is closed.
  if (!bicaklama_araligi_.pass(stab_interval / enemy_.degisken().itemyuru())) return false;
  suffer(stab_);
  return true;
}

// The oldest blast of a kind keeps the time for all of them.
bool Vitals::is_moment(Kind blast, const Hurt& hurt) const {
  return hurt.when == nullptr || hurt.when(enemy_.scene().first(blast)->animation);
}

void Vitals::suffer(Source& source) {
  const Hurt& hurt = source.hurt;
  // The life is tested first, so an empty row does not use up its gate.
  if (hurt.life.empty() || !pass(source.hit, hurt.repeat)) return;
  life -= hurt.life.pick(enemy_.random());
  // The boost is added once per hit: from life 20, a pick of 12 and a boost of 5 leave 3.
  if (enemy_.degisken().hasar_gucu) life -= hurt.boost;
  show(hurt.signs);
  // This second gate is asked only after a hit that counted, so these signs cannot come more often
  // than hits.
  if (pass(source.rare_signs, hurt.at_times.repeat)) show(hurt.at_times.signs);
}

// A shot is judged by the weapon that the hero holds when it lands.
void Vitals::take_shot() {
  const Degisken& level = enemy_.degisken();
  const HitRule& rule = hurts_.shots;
  if (level.headshot) {
    // Takes a flat 100 whatever the gun, and `hasar_gucu` does not raise it.
    life -= headshot_damage;
    drop(rule.grades.headshot, rule.drop_at, rule.headshot_grade_is_fixed);
  } else {
    const Gun& weapon = gun[level.silah];
    // The place comes from a random roll, not from where the shot touched, and sets both the
    // damage and the grade of the drop.
    const HitPlace place = weapon.place(enemy_.random().between(1, hit_roll_sides));
    // Here `hasar_gucu` multiplies the damage, whereas suffer() adds a boost.
    life -= weapon.damage_at(place) * (level.hasar_gucu ? Degisken::hasar_artis_degeri : 1);
    drop(grade_at(rule, place), rule.drop_at);
  }
  show({.splats = rule.splats, .sound = rule.sound});
}

void Vitals::show(const Signs& signs) {
  bleed(signs.splats);
  if (signs.drop.grade > 0) drop(signs.drop.grade, signs.drop.at);
  if (signs.sound) enemy_.play(signs.sound);
}

void Vitals::bleed(int splats) {
  const auto [blood, particles] = hurts_.bleeds;
  if (blood != nullptr) enemy_.bleed(*blood, splats);
  if (particles != nullptr) enemy_.emit(*particles, splats, enemy_.position);
}

// A fixed grade spawns a Puan directly; otherwise drop_pick_up() is handed the grade. The offset
// depends on the enemy's storey, as read from its height.
void Vitals::drop(int grade, DropPlace at, bool fixed_grade) {
  const bool on_top_floor = storey_at(enemy_.position.y) == Storey::top;
  const Vec2 place = enemy_.position + Vec2{0, on_top_floor ? at.top_floor_dy : at.dy};
  if (fixed_grade) {
    enemy_.scene().spawn<Puan>(place, grade);
  } else {
    drop_pick_up(enemy_, grade, place);
  }
}

}  // namespace grimbolt

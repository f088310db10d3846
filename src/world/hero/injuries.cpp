/*
 * Turns contacts into losses from the hero's bars. watch() registers a handler for each kind of
 * thing that hurts him; a handler tests its own conditions and limit, then takes the loss from the
 * shared level record and adds any blood, sound or speech. Enemies that strike by touch share one
 * handler driven by a Blow table, while thrown things, blasts, traps and bullets have their own.
 */
#include "world/hero/injuries.h"

#include "data/gun.h"
#include "world/hero/harms.h"
#include "world/hero/player_body.h"

namespace grimbolt {

/// How one kind of enemy hurts the hero at close quarters.
struct Blow {
  // With pose_only_in_zone at 1, a guard numbered 1 must show his striking pose, while one
  // numbered 2 hurts at any touch. A dog has no pose set, so its touch is enough.
  bool is_dealt_by(const Entity& enemy) const {
    const bool needs_pose = pose && (pose_only_in_zone == 0 || pose_only_in_zone == enemy.number());
    return !needs_pose || enemy.sprite() == pose;
  }

  Kind kind;
  Harm harm;
  int interval;   ///< Steps between two blows of the kind, however many enemies touch him.
  SpriteId pose;  ///< If set, a touch hurts only while the enemy shows it.
  int pose_only_in_zone = 0;  ///< If set, the enemies of other zones hurt in any pose.
  SoundId sound;
};

namespace {

constexpr Blow zombie_blow{
    .kind = kinds::enemy_zombi,
    .harm = zombi_verdigi_hasar,
    .interval = 15,
    .pose = "spr_enemy_zombi_saldiri"_sprite,
};
constexpr Blow dog_bite{.kind = kinds::enemy_kopek, .harm = kopek_verdigi_hasar, .interval = 15};
constexpr Blow golem_blow{
    .kind = kinds::enemy_golem,
    .harm = golem_verdigi_hasar,
    .interval = 30,
    .pose = "spr_enemy_golem_saldiri"_sprite,
    .sound = "snd_golem_strike"_sound,
};
constexpr Blow guard_blow{
    .kind = kinds::enemy_guard,
    .harm = guard_verdigi_hasar,
    .interval = 15,
    .pose = "spr_enemy_guard_saldiri"_sprite,
    .pose_only_in_zone = 1,
    .sound = "snd_guard_strike"_sound,
};
constexpr Blow skeleton_blow{
    .kind = kinds::enemy_skeleton_1,
    .harm = skeleton_verdigi_hasar,
    .interval = 15,
    .sound = "snd_skeleton_strike"_sound,
};

constexpr int trap_interval = 30;
constexpr int mine_hurts_at_frame = 10;
constexpr int mine_splats = 3;
constexpr int sheep_hurts_from_frame = 1;

// The limits are tested in order, so vucuti has to be the larger. With limits of 2 and 7, say, a
// roll of 2 hits the head, 3 to 7 the body, and 8 or more elsewhere, where no armour helps.
Loss loss_by_shot(const HitValues& hit, int hasar_yeri, const Degisken& level) {
  if (hasar_yeri <= hit.kafai) {
    return level.kask ? Loss{.helmet = hit.kalkanh} : Loss{.life = hit.kafah};
  }
  if (hasar_yeri <= hit.vucuti) {
    return level.shield ? Loss{.vest = hit.kalkanh} : Loss{.life = hit.vucuth};
  }
  return {.life = hit.digerh};
}

}  // namespace

Injuries::Injuries(PlayerBody& hero)
    : hero_(hero),
      zombi_hasar_araligi_(hero),
      golem_hasar_araligi_(hero),
      kopek_hasar_araligi_(hero),
      skeleton_hasar_araligi_(hero),
      guard_hasar_araligi_(hero),
      kor_(hero) {}

void Injuries::watch() {
  watch_blows(zombie_blow, zombi_hasar_araligi_);
  watch_blows(dog_bite, kopek_hasar_araligi_);
  watch_blows(golem_blow, golem_hasar_araligi_);
  watch_blows(guard_blow, guard_hasar_araligi_);
  watch_blows(skeleton_blow, skeleton_hasar_araligi_);
  hero_.on_contact(kinds::balta, [this](Entity& balta) { axe(balta); });
  hero_.on_contact(kinds::kaya, [this](Entity& kaya) { rock(kaya); });
  hero_.on_contact(kinds::fire, [this](Entity&) { mummy_fire(); });
  hero_.on_contact(kinds::mayin_patlama, [this](Entity& /*blast*/) { mine_blast(); });
  hero_.on_contact(kinds::enemy_sheep_die, [this](Entity& blast) { sheep_blast(blast); });
  hero_.on_contact(kinds::oda_kor, [this](Entity&) { trap(); });
  for (const Kind kind : {kinds::bullet_e, kinds::bullet_boss_1}) {
    hero_.on_contact(kind, [this](Entity& bullet) { shot(bullet); });
  }
}

void Injuries::watch_blows(const Blow& blow, Gate& gate) {
  // The handler keeps references to blow and gate, so both must outlive it; a Blow made on the
  // stack would not.
  hero_.on_contact(blow.kind, [this, &blow, &gate](const Entity& enemy) {
    // The pose is tested first, so a harmless touch does not use up the interval.
    if (!blow.is_dealt_by(enemy) || !gate.pass(blow.interval)) return;
    hurt(blow.harm);
    if (blow.sound) hero_.play(blow.sound);
  });
}

void Injuries::hurt(const Harm& harm, int splats) {
  hero_.degisken().take(harm);
  hero_.bleed(kan, splats);
}

void Injuries::axe(Entity& balta) {
  hurt(axe_harm);
  balta.remove();
}

void Injuries::rock(Entity& kaya) {
  hurt(rock_harm);
  hero_.play("snd_rock_hit"_sound);
  kaya.remove();
}

// Calls take() directly, not hurt(), so fire draws no blood.
void Injuries::mummy_fire() {
  Degisken& level = hero_.degisken();
  if (std::exchange(level.mumyayan, false)) level.take(mummy_fire_harm);
}

// As for every other victim, the oldest mine blast keeps the time, whichever one he stands in.
void Injuries::mine_blast() {
  Degisken& level = hero_.degisken();
  const Entity& oldest = *hero_.scene().first(kinds::mayin_patlama);
  // Frame and riot shield are tested before the latch is cleared, or a contact that does no harm
  // would use it up. Frame 10 can show for more than one step, and the latch lets only the first
  // hurt.
  if (oldest.animation.shown() != mine_hurts_at_frame || level.swat_kalkan) return;
  if (!std::exchange(level.mayin_zarar, false)) return;
  hero_.say(Topic::mine_blast);
  hurt(blast_harm, mine_splats);
  hero_.play("snd_hero_hurt"_sound);
}

void Injuries::sheep_blast(const Entity& blast) {
  Degisken& level = hero_.degisken();
  // Here the touched blast keeps its own time, and every frame from 1 on can hurt, so he is also
  // hit if he walks in late.
  if (blast.animation.shown() < sheep_hurts_from_frame || level.swat_kalkan) return;
  if (!std::exchange(level.kuzupatla, false)) return;
  hero_.say(Topic::sheep_blast);
  hurt(blast_harm);
}

void Injuries::trap() {
  const bool on_foot = hero_.opacity == 1 && is_walking_y(hero_.position.y);
  // The gate comes last, so passing a trap in a tunnel or behind the riot shield does not start
  // the interval.
  if (on_foot && !hero_.degisken().swat_kalkan && kor_.pass(trap_interval)) hurt(trap_harm);
}

void Injuries::shot(Entity& bullet) {
  // The cast is unchecked: any kind registered for this handler must be an EnemyShot.
  auto& enemy_shot = static_cast<EnemyShot&>(bullet);
  Degisken& level = hero_.degisken();
  level.take(loss_by_shot(enemy_shot.hit, hero_.random().between(1, hit_roll_sides), level));
  hero_.play("snd_bullet_hit"_sound);
  enemy_shot.bleed(kan);
  enemy_shot.remove();
}

}  // namespace grimbolt

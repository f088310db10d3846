/*
 * Gives level entities their shared helpers for talk, particles and blood, each finding its
 * receiver in the scene or the level's record. Speech and blood are dropped quietly when nothing
 * is there to take them.
 */
#include "world/level_entity.h"

#include "data/game_state.h"
#include "world/effects/blood_controller.h"
#include "world/effects/ps.h"

namespace grimbolt {

void LevelEntity::say(Topic topic) const {
  if (Talker* talker = degisken().talker) talker->say(topic);
}

void LevelEntity::emit(const ParticleType& type, int count, Vec2 at) const {
  // Dereferenced without a check, so the scene must already hold this entity.
  scene().first<Ps>(kinds::ps)->emit(type, count, at);
}

void LevelEntity::emit_on_high(const ParticleType& type, int count, Vec2 at) const {
  if (high_graphics()) emit(type, count, at);
}

void LevelEntity::bleed(const Splat& splat, int count) const {
  auto* layer = scene().first<BloodController>(BloodController::own_kind);
  if (layer == nullptr) return;
  for (int painted = 0; painted < count; ++painted) layer->paint(splat, position);
}

bool LevelEntity::high_graphics() const { return game().globals.graphics == Graphics::high; }

}  // namespace grimbolt

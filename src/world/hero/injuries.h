#pragma once

#include "runtime/scene/timers.h"
#include "world/harm.h"

namespace grimbolt {

class PlayerBody;
struct Blow;

/// Everything that hurts the hero when it touches him. A contact comes in every step of an overlap,
/// so each kind of hit is limited: by a gate of his, by a latch in the level's record that the
/// blast's end sets again, or by the removal of what hit him.
class Injuries {
 public:
  explicit Injuries(PlayerBody& hero);

  /// Starts to watch for the contacts.
  void watch();

 private:
  void watch_blows(const Blow& blow, Gate& gate);
  void hurt(const Harm& harm, int splats = 1);
  void axe(Entity& balta);
  void rock(Entity& kaya);
  void mummy_fire();
  void mine_blast();
  void sheep_blast(const Entity& blast);
  void trap();
  void shot(Entity& bullet);

  PlayerBody& hero_;
  // Between two hits; one gate serves all enemies of a kind.
  Gate zombi_hasar_araligi_;     ///< Zombies.
  Gate golem_hasar_araligi_;     ///< Golems.
  Gate kopek_hasar_araligi_;     ///< Dogs.
  Gate skeleton_hasar_araligi_;  ///< Skeletons.
  Gate guard_hasar_araligi_;     ///< Guards.
  Gate kor_;                     ///< Traps.
};

}  // namespace grimbolt

#pragma once

#include "enemies/enemy.h"

// Small behaviours that several kinds have, each a member of the enemy.

namespace grimbolt {

/// Walking to and fro between the door posts, with a change of mind now and then.
class Pacing {
 public:
  static constexpr int usual_patience = 90;

  explicit Pacing(Enemy& enemy, int patience = usual_patience)
      : enemy_(enemy), patience_(patience), alarm0_(enemy) {}

  /// Steers for one step. True if it picked its way anew, which is when most kinds set their pace.
  bool steer();

 private:
  Enemy& enemy_;
  int patience_;
  Gate alarm0_;  ///< Between two picks.
};

/// A throat, which makes one sound at a time.
class Voice {
 public:
  static constexpr int usual_silence = 90;

  explicit Voice(Enemy& enemy) : enemy_(enemy), ses_(enemy) {}

  /// Sounds now and then while the hero is near.
  void idle(SoundId sound, int silence = usual_silence);
  /// Sounds again and again.
  void clamour(SoundId sound);

 private:
  Enemy& enemy_;
  Gate ses_;  ///< Between two sounds.
};

/// The wait between two shots or throws, which the enemy-slow item doubles.
class Reload {
 public:
  explicit Reload(const Enemy& enemy) : enemy_(enemy), e_ates_(enemy) {}

  /// True if the wait is over; the next one then begins.
  bool pass(int interval);

 private:
  const Enemy& enemy_;
  Gate e_ates_;  ///< Between two shots.
};

}  // namespace grimbolt

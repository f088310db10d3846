#pragma once

#include "enemies/hurts.h"
#include "runtime/scene/timers.h"

namespace grimbolt {

class Enemy;

/// An enemy's life, and everything that takes from it as its table of hurts says. The life has no
/// floor, and hits count until the enemy's next step finds it spent.
class Vitals {
 public:
  /// `hurts` must outlive it.
  Vitals(Enemy& enemy, const Hurts& hurts);

  /// Starts to watch for the contacts.
  void watch();
  /// Looks for a mine's blast and a live trap, which hurt once a step however many there are.
  void check_floor();
  /// Takes a stab if the hero's knife is ready for the next. True if it did.
  bool take_stab();
  void expose_to_clock_bomb() { clock_bomb_.hit.open(); }

  double life;

 private:
  /// One source of harm, and when it last had its way.
  struct Source {
    Source(const Entity& owner, const Hurt& row) : hurt(row), hit(owner), rare_signs(owner) {}

    const Hurt& hurt;
    Gate hit;
    Gate rare_signs;
  };
  enum class Reaches { shown, hidden_too };

  void watch_blast(Kind kind, Source& source, Reaches reaches = Reaches::shown);
  void watch_shots();
  void watch_sniper(Kind kind, Gate& gate);

  bool is_moment(Kind blast, const Hurt& hurt) const;
  void suffer(Source& source);
  void take_shot();
  void show(const Signs& signs);
  void bleed(int splats);
  void drop(int grade, DropPlace at, bool fixed_grade = false);

  Enemy& enemy_;
  const Hurts& hurts_;
  Source stab_;
  Source rocket_;
  Source grenade_;
  Source dynamite_;
  Source clock_bomb_;
  Source mine_;
  Source sheep_;
  Source fire_;
  Source trap_;
  Gate bicaklama_araligi_;      ///< Between two stabs.
  Gate sniper_hasar_araligi_;   ///< Between two hits of a sniper shot that passes through,
  Gate sniper_hasar_araligi2_;  ///< and of the second gun's.
};

}  // namespace grimbolt

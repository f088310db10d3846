#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// A point pick-up, `puan_1` to `puan_4`; its number is its worth. It drifts away from where it was
/// dropped and waits for a tap, which sends it to the purse. After twenty seconds it fades, tapped
/// or not, and it pays only if it gets there first.
class Puan final : public LevelEntity {
 public:
  static constexpr Kind own_kind{"puan"};
  static constexpr int top_grade = 4;

  explicit Puan(int worth) : LevelEntity(own_kind, worth) {}

  /// Wider than its mask, which decides only when it has reached the purse: a finger chases it.
  Box tap_area() const override;

  /// Whether a tap would still send it to the purse: it is neither on its way nor fading.
  bool awaits_tap() const { return !bas_ && !alarm0_; }

 private:
  void on_create() override;
  void on_tap() override;
  void on_step() override;

  void drift();
  void fly_to_purse();

  bool bas_ = false;     ///< It has been tapped.
  bool alarm0_ = false;  ///< Its time is up, and it fades.
  Timer fade_start_{*this, [this] { alarm0_ = true; }};
};

/// Drops a pick-up of that grade, 1 to 4, for a hurt that `dropper` has taken. While the point
/// boost is in use it comes one grade higher, up to the top one.
void drop_pick_up(const LevelEntity& dropper, int grade, Vec2 at);

}  // namespace grimbolt

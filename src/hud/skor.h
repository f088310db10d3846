#pragma once

#include "hud/talk_strip.h"
#include "world/level_entity.h"

namespace grimbolt {

/// The score holder. It keeps the level's purse, which pick-ups fill and items are bought from.
/// When the level is complete it fixes the score, posts it, and counts the purse into it. It draws
/// the HUD's and the end panels' texts and the hero's talk, and spawns the rest of the HUD.
class Skor final : public LevelEntity {
 public:
  Skor() : LevelEntity(kinds::skor) {}

  /// The score holder of a level's scene.
  static Skor& of(const Scene& scene) { return *scene.first<Skor>(kinds::skor); }

  /// `point`: the purse. Once the level is complete, the count-up empties it.
  int point() const { return point_; }
  bool can_afford(int price) const { return point_ >= price; }
  void earn(int points) { point_ += points; }
  /// Takes the price if the purse covers it, and tells whether it did.
  bool spend(int price);

 private:
  enum class Phase {
    playing,   ///< `gonder`: the score is still to be posted.
    waiting,   ///< It is posted, and the panel has a moment to be read.
    counting,  ///< `sayac`: the score is shown, and the purse runs into it.
  };

  void on_create() override;
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void fix_score();
  void count_up();

  int point_ = 0;
  Phase phase_ = Phase::playing;
  int puan_ = 0;       ///< The level's score, fixed when the level is complete.
  int skortamam_ = 0;  ///< The score that is shown while the purse is counted into it.
  Timer count_up_start_{*this, [this] { phase_ = Phase::counting; }};
  TalkStrip talk_{*this};
};

}  // namespace grimbolt

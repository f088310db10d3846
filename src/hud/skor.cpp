/*
 * Takes the purse from play to the final score: `on_step` fixes the score once a `devam` exists,
 * then drains the purse one point a step into the number on show. Only `count_up_start_` moves the
 * phase from waiting to counting.
 */
#include "hud/skor.h"

#include "data/game_state.h"
#include "data/starting_purses.h"
#include "hud/healt_shield_bar.h"
#include "hud/score_texts.h"

namespace grimbolt {
namespace {

constexpr int score_per_level_number = 1000;
constexpr int steps_before_count_up = 20;

}  // namespace

bool Skor::spend(int price) {
  if (!can_afford(price)) return false;
  point_ -= price;
  return true;
}

void Skor::on_create() {
  depth = depths::text;
  point_ = starting_purse(degisken().level);
  degisken().talker = &talk_;
  scene().spawn<HealtShieldBar>(position);
}

void Skor::on_step() {
  if (phase_ == Phase::playing && scene().exists(kinds::devam)) fix_score();
  if (phase_ == Phase::counting) count_up();
}

void Skor::fix_score() {
  // Level 3 with 250 in the purse posts 3000 + 250 = 3250, and the count-up starts from 3000.
  skortamam_ = score_per_level_number * degisken().level.number();
  puan_ = skortamam_ + point_;
  game().achievements().level_scored(puan_);
  phase_ = Phase::waiting;
  count_up_start_.set(steps_before_count_up);
}

// With 250 to count, an item bought for 100 leaves 150 steps: the number reaches 3150 as the purse
// empties, and becomes 3250 in that same step.
void Skor::count_up() {
  if (spend(1)) {
    ++skortamam_;
    play("snd_point"_sound);
  }
  // Items can still be bought and pick-ups still arrive, but the count ends on what was posted.
  if (point_ == 0) skortamam_ = puan_;
}

void Skor::draw(Canvas& canvas) const {
  draw_purse(canvas, point_);
  if (phase_ == Phase::counting) draw_score(canvas, game(), skortamam_);
  draw_end_panel_texts(canvas, game(), degisken());
  talk_.draw(canvas);
}

}  // namespace grimbolt

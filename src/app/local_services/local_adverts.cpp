/*
 * Plays the part of an advert network with pictures of the game's own. Banners are remembered here
 * and drawn by `draw_banner`, while interstitials and videos are cards placed in the shared
 * overlay slot, replacing whatever it held. Results go back to the game through the notice queue,
 * as they would from a network that answers later.
 */
#include "app/local_services/local_adverts.h"

#include <utility>

#include "frontend/common/look.h"
#include "runtime/core/time.h"

namespace grimbolt {
namespace {

constexpr Box advert_panel = Box::around(view.centre(), {880, 560});
constexpr Vec2 picture_place{640, 360};

struct BannerLook {
  Vec2 size;
  double logo_scale;
};
constexpr BannerLook box_banner{.size = {300, 250}, .logo_scale = 0.4};
constexpr BannerLook strip_banner{.size = {468, 60}, .logo_scale = 0.28};

/// Shown as it is for an interstitial.
class AdvertCard : public Card {
 public:
  AdvertCard() : Card(advert_panel, "advert_title"_text) {}

 protected:
  void draw_contents(Canvas& canvas, const GameState& /*game*/) const override {
    canvas.sprite("spr_advert"_sprite, {.at = picture_place});
  }
};

/// The same card with a progress bar, along which the hero walks. It closes at the bar's end.
class Video final : public AdvertCard {
 public:
  explicit Video(NoticeQueue& notices) : notices_(notices) {}

  void step() override {
    // Only the step that reaches the full length posts `VideoWatched`. The card's close button
    // ends the video without it, so nothing is reported for a video cut short.
    if (++watched_ < length) return;
    notices_.post({VideoWatched{}});
    close();
  }

 private:
  static constexpr int length = 5 * steps_per_second;

  void draw_contents(Canvas& canvas, const GameState& game) const override {
    constexpr Box bar{.left = 260, .top = 580, .right = 1020, .bottom = 608};
    constexpr double edge = 4;
    constexpr Shade fill{look::gold, {255, 138, 30}};

    AdvertCard::draw_contents(canvas, game);
    fill_rounded(canvas, bar, bar.height() / 2, look::ink);
    Box done = bar.grown(-edge);
    // Takes off the share still to be watched, but only of the width beyond the height. The fill
    // thus starts as a full circle rather than with no width, which its rounded ends need, and
    // reaches the bar's whole length at the end.
    done.right -= (done.width() - done.height()) * (length - watched_) / length;
    fill_rounded(canvas, done, done.height() / 2, fill);
    canvas.sprite("spr_advert_walker"_sprite, {.at = {done.right, bar.top}, .frame = watched_});
  }

  NoticeQueue& notices_;
  int watched_ = 0;  ///< In steps.
};

}  // namespace

void LocalAdverts::add_banner(const Banner& banner) {
  // A banner without a unit fails to load: any earlier banner goes too, and the notice says so.
  const bool loaded = !banner.unit.empty();
  banner_ = loaded ? std::optional(banner) : std::nullopt;
  notices_.post({BannerLoad{.loaded = loaded}});
}

void LocalAdverts::move_banner(Vec2 to) {
  if (banner_) banner_->at = to;
}

void LocalAdverts::show_interstitial() {
  // Each load is good for one showing. A second call without `load_interstitial` in between does
  // nothing.
  if (std::exchange(interstitial_loaded_, false)) overlay_ = std::make_unique<AdvertCard>();
}

void LocalAdverts::show_video() { overlay_ = std::make_unique<Video>(notices_); }

void LocalAdverts::draw_banner(Canvas& canvas) const {
  constexpr double radius = 10;
  if (!banner_) return;
  const auto [size, logo_scale] = banner_->size == BannerSize::box ? box_banner : strip_banner;
  // The box starts at the origin, so the banner's `at` is its top left corner.
  const Box card = Box{.right = size.x, .bottom = size.y}.moved(banner_->at);
  look::draw_panel(canvas, card, radius);
  canvas.sprite("spr_logo"_sprite, {.at = card.centre(), .scale = {logo_scale, logo_scale}});
}

}  // namespace grimbolt

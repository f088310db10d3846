#pragma once

#include <optional>

#include "app/local_services/overlay.h"
#include "runtime/services/adverts.h"
#include "runtime/services/notice.h"

namespace grimbolt {

/// Adverts without an advertiser: cards that show the game's own logo. A banner or an interstitial
/// appears only if its unit is set.
class LocalAdverts final : public Adverts {
 public:
  LocalAdverts(OverlaySlot& overlay, NoticeQueue& notices) : overlay_(overlay), notices_(notices) {}

  void initialise_unit(std::string_view unit) override { has_unit_ |= !unit.empty(); }
  void initialise_video(std::string_view /*game_id*/) override {}

  /// The cards are drawn with the game, so to them the view is the whole display.
  Vec2 display_size() const override { return {view.width(), view.height()}; }
  void add_banner(const Banner& banner) override;
  void move_banner(Vec2 to) override;
  void remove_banner() override { banner_.reset(); }

  void load_interstitial() override { interstitial_loaded_ = has_unit_; }
  bool interstitial_ready() const override { return interstitial_loaded_; }
  void show_interstitial() override;

  void show_video() override;

  void draw_banner(Canvas& canvas) const;

 private:
  OverlaySlot& overlay_;
  NoticeQueue& notices_;
  bool has_unit_ = false;
  bool interstitial_loaded_ = false;
  std::optional<Banner> banner_;
};

}  // namespace grimbolt

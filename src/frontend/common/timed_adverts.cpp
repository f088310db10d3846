/*
 * Runs adverts on timers: a banner that is added after a delay, and an interstitial that is asked
 * for until it can be shown.
 */
#include "frontend/common/timed_adverts.h"

#include "data/game_state.h"
#include "runtime/core/time.h"

namespace grimbolt {

void TimedBanner::on_create() {
  // Worked out before the timer is set, because add() uses it.
  pixels_ = game().services.adverts.on_display(place_);
  delay_.set(steps_per_second);
}

void TimedBanner::on_notice(const Notice& notice) {
  const auto* load = notice.as<BannerLoad>();
  // A notice of another type gives null and is passed over, as is a failed load.
  if (load != nullptr && load->loaded) game().services.adverts.move_banner(pixels_);
}

void TimedBanner::add() const {
  game().services.adverts.add_banner({.unit = game().settings.strip_banner_unit, .at = pixels_});
}

InterstitialWatch::InterstitialWatch(Entity& owner, int interval)
    : owner_(owner), interval_(interval), timer_(owner, [this] { show_if_ready(); }) {}

void InterstitialWatch::show_if_ready() {
  Adverts& adverts = owner_.scene().context().game.services.adverts;
  if (adverts.interstitial_ready()) {
    adverts.show_interstitial();
  } else {
    start();
  }
}

}  // namespace grimbolt

#include "frontend/common/timed_adverts.h"

#include "data/game_state.h"
#include "runtime/core/time.h"
#include "runtime/scene/entity.h"

namespace grimbolt {
namespace {

GameState& game_of(const Entity& entity) { return entity.scene().context().game; }
Adverts& adverts_of(const Entity& entity) { return game_of(entity).services.adverts; }

}  // namespace

TimedBanner::TimedBanner(Entity& owner, Vec2 place)
    : owner_(owner), place_(place), delay_(owner, [this] { add(); }) {}

void TimedBanner::start() {
  pixels_ = adverts_of(owner_).on_display(place_);
  delay_.set(steps_per_second);
}

void TimedBanner::take(const Notice& notice) const {
  const auto* load = notice.as<BannerLoad>();
  if (load != nullptr && load->loaded) adverts_of(owner_).move_banner(pixels_);
}

void TimedBanner::add() const {
  adverts_of(owner_).add_banner(
      {.unit = game_of(owner_).settings.strip_banner_unit, .at = pixels_});
}

InterstitialWatch::InterstitialWatch(Entity& owner, int interval)
    : owner_(owner), interval_(interval), timer_(owner, [this] { show_if_ready(); }) {}

void InterstitialWatch::show_if_ready() {
  Adverts& adverts = adverts_of(owner_);
  if (adverts.interstitial_ready()) {
    adverts.show_interstitial();
  } else {
    start();
  }
}

}  // namespace grimbolt

#include "players/campaigner.h"

#include <array>

#include "data/kinds.h"
#include "frontend/map/map_start.h"
#include "frontend/scene_names.h"
#include "runtime/core/time.h"
#include "runtime/services/offline_services.h"
#include "select/select_kinds.h"

namespace grimbolt {
namespace {

/// The controls that lead on, at most one to a screen.
constexpr std::array ways_on{Kind("menu_new"), Kind("tut_ok_sag"), kinds::map_start,
                             kinds::id_ileri,  kinds::devam,       kinds::bitti};

const Entity* way_on(const Scene& scene) {
  for (const Kind kind : ways_on) {
    if (const Entity* control = scene.first(kind)) return control;
  }
  return nullptr;
}

}  // namespace

bool Campaigner::finished() const { return game_.scene().name() == scene_names::all_completed; }

void Campaigner::step() {
  if (videos_watched_ < device_.adverts.videos_shown) {
    ++videos_watched_;
    device_.notices.post({VideoWatched{}});
  }
  const Scene& scene = game_.scene();
  const Entity* control = way_on(scene);
  if (control == nullptr) return game_.step(player_->act(scene));
  // He looks at a screen for a second before he taps, and again if the tap did nothing.
  const bool has_looked = scene.now() % steps_per_second == steps_per_second - 1;
  game_.step(has_looked ? Input::tap(control->tap_area().centre()) : Input{});
}

}  // namespace grimbolt

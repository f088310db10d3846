#include "frontend/progress/potion_keepers.h"

#include "data/game_state.h"
#include "frontend/progress/potions.h"
#include "frontend/progress/save_file.h"
#include "runtime/scene/entity.h"

namespace grimbolt {
namespace {

/// Runs the potion countdown.
class MenuTimer final : public Entity {
 public:
  MenuTimer() : Entity(Kind("menu_timer")) {}

 private:
  void on_step() override { step_potion_countdown(game().globals); }
};

/// Saves the potions when its scene ends, as it also does when the game ends.
class MenuSaver final : public Entity {
 public:
  MenuSaver() : Entity(Kind("menu_saver")) {}

 private:
  void on_scene_end() override {
    save_file_of(game()).save_potions(game().services.calendar.now());
  }
};

}  // namespace

void keep_potions(Scene& scene) {
  scene.spawn<MenuTimer>({});
  scene.spawn<MenuSaver>({});
}

}  // namespace grimbolt

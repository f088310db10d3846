// The screen that follows the last level.

#include <array>

#include "data/game_state.h"
#include "frontend/common/backdrop.h"
#include "frontend/common/control.h"
#include "frontend/common/look.h"
#include "frontend/frontend_scenes.h"
#include "frontend/scene_names.h"

namespace grimbolt {
namespace {

// With the spacing below, the three lines stand at y 84, 144 and 204.
constexpr Vec2 first_line_place{68, 84};
constexpr Vec2 line_spacing{0, 60};
constexpr Vec2 menu_place{640, 646};
constexpr int video_delay_steps = 90;

/// Draws the congratulations.
class OverDraw final : public Entity {
 public:
  OverDraw() : Entity(Kind("over_draw")) {}

 private:
  void draw(Canvas& canvas) const override {
    constexpr std::array lines{"over_congratulations"_text, "over_all_completed"_text,
                               "over_more_coming"_text};
    // A copy, so that each draw starts again from the first line's place.
    Vec2 at = position;
    for (const TextId line : lines) {
      canvas.text(game().text(line), at, look::from_left(look::label("font_menu"_font)));
      at += line_spacing;
    }
  }
};

/// The way back to the main menu. It also plays a video advert, for which nothing is given.
class OverMenu final : public Control {
 public:
  OverMenu() : Control(Kind("over_menu"), "spr_over_menu"_sprite) {}

 private:
  void on_create() override {
    // Sets the sprite that is both the look and the tap area, so this call must stay.
    Control::on_create();
    video_delay_.set(video_delay_steps);
  }
  void act() override { scene().go_to(scene_names::menu); }
  void draw(Canvas& canvas) const override {
    Control::draw(canvas);
    canvas.text(game().text("over_menu"_text), position, look::label("font_baslik"_font));
  }

  // The video is asked for 90 steps after the timer is set in on_create(). Nothing here waits for
  // it, and act() does not depend on it.
  Timer video_delay_{*this, [this] { game().services.adverts.show_video(); }};
};

// The order of spawning does not put the picture at the back: Backdrop gives itself a depth for
// that when it is created.
void lay_out(Scene& scene) {
  scene.spawn<Backdrop>({}, Kind("over_taban"), "spr_over_taban"_sprite);
  scene.spawn<OverDraw>(first_line_place);
  scene.spawn<OverMenu>(menu_place);
}

}  // namespace

// Hands over the function itself; nothing is spawned by this call.
SceneEntry all_completed_scene() { return {std::string(scene_names::all_completed), lay_out}; }

}  // namespace grimbolt

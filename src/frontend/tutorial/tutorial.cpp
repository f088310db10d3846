// The tutorial: five pictures with captions, paged by two arrows. Leaving the last page unlocks the
// first level.

#include <array>

#include "data/game_state.h"
#include "frontend/common/backdrop.h"
#include "frontend/common/control.h"
#include "frontend/common/look.h"
#include "frontend/common/timed_adverts.h"
#include "frontend/frontend_scenes.h"
#include "frontend/progress/save_file.h"
#include "frontend/scene_names.h"

namespace grimbolt {
namespace {

struct Page {
  SpriteId picture;
  TextId caption;
};

// In the order in which they are turned. `TutGenel` finds the last page from this array, so a
// further page needs only its entry and a larger size.
constexpr std::array<Page, 5> pages{{
    {.picture = "spr_tut0"_sprite, .caption = "tutorial_welcome"_text},
    {.picture = "spr_tut1"_sprite, .caption = "tutorial_points"_text},
    {.picture = "spr_tut2"_sprite, .caption = "tutorial_health"_text},
    {.picture = "spr_tut3"_sprite, .caption = "tutorial_vest"_text},
    {.picture = "spr_tut4"_sprite, .caption = "tutorial_lamp"_text},
}};

constexpr Vec2 title_place{640, 48};
constexpr Vec2 picture_place{640, 340};
constexpr Vec2 caption_place{640, 654};
constexpr Vec2 back_place{76, 340};
constexpr Vec2 forward_place{1204, 340};

/// Holds the page that is open, and shows its picture.
class TutGenel final : public Entity {
 public:
  TutGenel() : Entity(Kind("tut_genel")) {}

  const Page& page() const { return pages.at(sayi_); }
  bool on_first_page() const { return sayi_ == 0; }
  // Compares addresses, which works because `page` returns a reference into the array itself and
  // not a copy.
  bool on_last_page() const { return &page() == &pages.back(); }

  // Does not check the ends; the arrows must. A step of +1 from page 4 would make `page` throw, as
  // would -1 from page 0.
  void turn(int by) {
    sayi_ += by;
    set_sprite(page().picture);
  }

 private:
  void on_create() override {
    set_sprite(page().picture);
    animation.hold(0);
  }

  int sayi_ = 0;  ///< The page's number.
};

/// Draws the title and the caption.
class TutDraw final : public Entity {
 public:
  explicit TutDraw(const TutGenel& book) : Entity(Kind("tut_draw")), book_(book) {}

 private:
  void draw(Canvas& canvas) const override {
    constexpr TextStyle style = look::label("font_tut"_font);
    canvas.text(game().text("tutorial_title"_text), title_place, style);
    // The page is looked up at each drawing, so the caption follows a turn without being told of
    // it.
    canvas.text(game().text(book_.page().caption), caption_place, style);
  }

  const TutGenel& book_;
};

/// The forward arrow.
class TutOkSag final : public Control {
 public:
  explicit TutOkSag(TutGenel& book)
      : Control(Kind("tut_ok_sag"), "spr_tut_ok"_sprite), book_(book) {}

 private:
  void act() override {
    // Until the last page the arrow only turns; what follows is the way out of the tutorial.
    if (!book_.on_last_page()) return book_.turn(+1);

    constexpr int first_level = 1;
    save_file_of(game()).set_level(first_level);
    game().services.adverts.remove_banner();
    game().achievements().tutorial_ended();
    // Level 1 gives (1 - 1) / 24 = 0, the first map page. The level was set before this, so the
    // global value is already right when the scene changes.
    scene().go_to(scene_names::map_page_of(first_level));
  }

  TutGenel& book_;
};

/// The back arrow, which is grey on the first page.
class TutOkSol final : public Control {
 public:
  explicit TutOkSol(TutGenel& book)
      : Control(Kind("tut_ok_sol"), "spr_tut_ok"_sprite), book_(book) {}

 private:
  // The order matters, as the enumerators serve as frame numbers of the arrow's sprite: 0 is lit
  // and 1 is grey.
  enum Frame { lit, grey };

  void on_create() override {
    Control::on_create();
    facing = Facing::left;
    // Picks the frame at once, so that the arrow is grey on the first page before any step has
    // run.
    on_step();
  }
  // Chosen anew at each step, because the forward arrow turns the pages too.
  void on_step() override { animation.hold(takes_tap() ? lit : grey); }
  // `act` relies on this, since it turns back without looking at the page number.
  bool takes_tap() const override { return !book_.on_first_page(); }
  void act() override { book_.turn(-1); }

  TutGenel& book_;
};

void lay_out(Scene& scene) {
  scene.spawn<Backdrop>({}, Kind("tut_taban"), "spr_tut_taban"_sprite);
  // Spawned before the caption and the arrows, which keep a reference to it and so need it for as
  // long as they live.
  auto& book = scene.spawn<TutGenel>(picture_place);
  scene.spawn<TutDraw>({}, book);
  scene.spawn<TimedBanner>({}, top_banner_place);
  scene.spawn<TutOkSol>(back_place, book);
  scene.spawn<TutOkSag>(forward_place, book);
}

}  // namespace

SceneEntry tutorial_scene() { return {std::string(scene_names::tutorial), lay_out}; }

}  // namespace grimbolt

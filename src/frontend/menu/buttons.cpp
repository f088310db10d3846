/*
 * Gives the main menu's buttons their actions and texts. WideButton picks its picture from
 * enabled(), the same test that decides in MenuControl whether a tap counts, so a grey button is
 * also a dead one. The level in the globals tells a first game from a running one.
 */
#include "frontend/menu/buttons.h"

#include "data/game_state.h"
#include "frontend/common/look.h"
#include "frontend/progress/potions.h"
#include "frontend/scene_names.h"

namespace grimbolt {

WideButton::WideButton(Kind kind) : MenuControl(kind, "spr_menu_aktif"_sprite) {}

void WideButton::refresh() {
  set_sprite(enabled() ? "spr_menu_aktif"_sprite : "spr_menu_pasif"_sprite);
}

void MenuNew::act() {
  // While the tutorial is still due there is nothing to lose, so the game starts without a
  // question.
  if (game().globals.level == tutorial_due) {
    scene().go_to(scene_names::tutorial);
  } else {
    open_new_game_dialog(scene());
  }
}

void MenuNew::draw(Canvas& canvas) const {
  WideButton::draw(canvas);
  canvas.text(game().text("new_game"_text), position, look::label("font_menu"_font));
}

bool MenuCon::enabled() const { return game().globals.level != tutorial_due; }

void MenuCon::act() { scene().go_to(scene_names::map_page_of(game().globals.level)); }

void MenuCon::draw(Canvas& canvas) const {
  WideButton::draw(canvas);
  canvas.text(game().text("continue_game"_text), position, look::label("font_menu"_font));
}

bool MenuTicket::enabled() const { return has_room_for_potion(game().globals); }

// The tap only asks for the video. The potion is given in on_notice(), once VideoWatched arrives.
void MenuTicket::act() { game().services.adverts.show_video(); }

void MenuTicket::on_notice(const Notice& notice) {
  if (notice.as<VideoWatched>() != nullptr) gain_potion(game().globals);
}

void MenuTicket::draw(Canvas& canvas) const {
  WideButton::draw(canvas);
  canvas.text(game().text("potion_for_video"_text), position, look::label("font_baslik2"_font));
}

void ServiceButton::act() {
  AchievementService& service = game().services.achievements;
  // Does nothing while the service is unavailable. The member pointer lets one class serve both
  // the leaderboards and the achievements.
  if (service.available()) (service.*screen_)();
}

}  // namespace grimbolt

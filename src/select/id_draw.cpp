/*
 * Shows a chapter's new item and fits the music around the jingle. On creation the music fades
 * out, the jingle plays and a timer is set to its length; when that runs out, the music fades back
 * in.
 */
#include "select/id_draw.h"

#include "data/game_state.h"
#include "frontend/common/look.h"
#include "frontend/common/music.h"
#include "runtime/core/time.h"

namespace grimbolt {
namespace {

constexpr SoundId jingle = "snd_new_item"_sound;
constexpr MusicFade make_way{.gain = 0, .milliseconds = 500};
constexpr MusicFade come_back{.gain = 1, .milliseconds = 500};

constexpr double middle = view.centre().x;
constexpr Vec2 icon_place{middle, 84};
constexpr Vec2 title_place{middle, 190};
constexpr Vec2 left_picture_place{middle - 290, 388};
constexpr Vec2 right_picture_place{middle + 290, 388};
constexpr Vec2 lines_place{middle, 636};

}  // namespace

void IdDraw::on_create() {
  set_sprite("spr_id_backdrop"_sprite);
  if (music_is_heard(game().globals)) fade_music(audio(), make_way);
  if (game().globals.sound) {
    play(jingle);
    // The timer counts steps, not seconds, so a jingle of 2 seconds needs 2 * steps_per_second of
    // them.
    jingle_over_.set(audio().seconds(jingle) * steps_per_second);
  }
}

void IdDraw::bring_music_back() { fade_music(audio(), come_back); }

void IdDraw::draw(Canvas& canvas) const {
  Entity::draw(canvas);
  canvas.sprite(item_.icon, {.at = icon_place});
  canvas.text(game().text(item_.title), title_place, look::label("font_menu_id"_font, look::gold));
  // Both pictures are frames of one sprite, placed 290 to either side of the middle.
  canvas.sprite(item_.pictures, {.at = left_picture_place, .frame = 0});
  canvas.sprite(item_.pictures, {.at = right_picture_place, .frame = 1});
  canvas.text(game().text(item_.lines), lines_place,
              look::centred("font_baslik2_id"_font, look::cream));
}

}  // namespace grimbolt

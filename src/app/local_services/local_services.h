#pragma once

#include "app/local_services/local_achievements.h"
#include "app/local_services/local_adverts.h"
#include "app/local_services/local_text_input.h"
#include "runtime/services/services.h"

namespace grimbolt {

class Game;
struct Input;

/// What a phone would provide and a computer does not: adverts, achievements and a text-input
/// dialog. They stand between the player and the game: while one of them shows an overlay, that
/// takes the input and the game holds still.
class LocalServices {
 public:
  LocalServices(const Settings& settings, Storage& storage, NoticeQueue& notices)
      : storage_(storage),
        notices_(notices),
        adverts_(overlay_, notices),
        achievements_(storage, settings, overlay_),
        text_input_(overlay_, notices) {}

  /// These, with the two that come from the computer itself.
  Services with(Http& http, Calendar& calendar) {
    return {adverts_, achievements_, http, text_input_, calendar, storage_, notices_};
  }

  /// Null while none is open.
  Overlay* overlay() const { return overlay_ && !overlay_->closed() ? overlay_.get() : nullptr; }

  /// Steps the overlay if there is one, and otherwise the game.
  void step(Game& game, const Input& input) const;
  /// Draws the game, and over it what the services show.
  void draw(Game& game, Canvas& canvas) const;

 private:
  Storage& storage_;
  NoticeQueue& notices_;
  OverlaySlot overlay_;
  LocalAdverts adverts_;
  LocalAchievements achievements_;
  LocalTextInput text_input_;
};

}  // namespace grimbolt

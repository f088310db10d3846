#pragma once

#include <string_view>

#include "data/game_state.h"
#include "frontend/common/control.h"

namespace grimbolt {

/// A control that only leaves its screen for another, and takes the screen's banner away.
class ExitControl final : public Control {
 public:
  ExitControl(Kind kind, SpriteId sprite, std::string_view destination)
      : Control(kind, sprite), destination_(destination) {}

 private:
  void act() override {
    game().services.adverts.remove_banner();
    scene().go_to(destination_);
  }

  std::string destination_;
};

}  // namespace grimbolt

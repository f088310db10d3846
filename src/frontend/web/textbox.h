#pragma once

#include <string>

#include "frontend/common/control.h"

namespace grimbolt {

/// The nickname box. A tap opens the device's text-input dialog, whose answer becomes the nickname;
/// the Enter key saves it.
class Textbox final : public Control {
 public:
  Textbox() : Control(Kind("textbox"), "spr_textbox"_sprite) {}

 private:
  void on_create() override;
  bool clicks() const override { return false; }
  void act() override;
  void on_notice(const Notice& notice) override;
  void on_key_release(Key key) override;
  void draw(Canvas& canvas) const override;

  std::string txt_;  ///< What was typed; empty for no nickname.
};

}  // namespace grimbolt

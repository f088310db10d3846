#pragma once

// The main menu's two questions. A dialog is open for as long as its two buttons exist.

#include "runtime/scene/entity.h"

namespace grimbolt {

void open_new_game_dialog(Scene& scene);
void open_exit_dialog(Scene& scene);
bool dialog_is_open(const Scene& scene);

/// Dims the menu and draws the dialog's panel, while one is open.
class MenuDraw3 final : public Entity {
 public:
  MenuDraw3();

 private:
  void draw(Canvas& canvas) const override;
};

/// Draws the open dialog's question.
class MenuDraw2 final : public Entity {
 public:
  MenuDraw2();

 private:
  void draw(Canvas& canvas) const override;
};

}  // namespace grimbolt

#pragma once

#include "data/enemy_panel.h"
#include "select/is_var.h"

namespace grimbolt {

/// Paints what the item-select screen tells the player: the enemies of the coming level, the labels
/// of the controls, his potions, and what the item that he picked last does.
class IsDraw final : public Entity {
 public:
  IsDraw(LevelId level, const IsVar& choice)
      : Entity(kinds::is_draw), level_(level), panel_(EnemyPanel::of(level)), choice_(choice) {}

  LevelId level() const { return level_; }
  const EnemyPanel& panel() const { return panel_; }

 private:
  void draw(Canvas& canvas) const override;
  void draw_enemy_panel(Canvas& canvas) const;
  void draw_labels(Canvas& canvas) const;
  void draw_description(Canvas& canvas) const;

  LevelId level_;
  EnemyPanel panel_;
  const IsVar& choice_;
};

}  // namespace grimbolt

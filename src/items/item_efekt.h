#pragma once

#include "items/popups.h"
#include "world/level_entity.h"

namespace grimbolt {

/// The icon of the item that was bought last. It rises over the hero's head for a second and fades,
/// and so does the glow that it lays at his feet. There is never more than one.
class ItemEfekt final : public LevelEntity {
 public:
  static constexpr Kind own_kind{"item_efekt"};

  ItemEfekt() : LevelEntity(own_kind) {}

  /// Starts its second afresh with that popup, from the height that it has reached.
  void show(const Popup& popup);

 private:
  void on_create() override;
  void on_step() override;

  Ref<> glow_;
  int sayac_ = 0;  ///< Steps since it was last shown afresh.
};

/// Shows the popup at the hero, unless he is out of sight or between two floors.
void show_item_icon(const LevelEntity& buyer, const Popup& popup);

}  // namespace grimbolt

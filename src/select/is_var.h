#pragma once

#include "data/items.h"
#include "runtime/scene/entity.h"
#include "select/select_kinds.h"

namespace grimbolt {

/// The choice of a level's nine items, and the board that it is made on. The slots are the game's
/// `Globals::items`, where the level finds them; every visit starts with them empty.
class IsVar final : public Entity {
 public:
  IsVar() : Entity(kinds::is_var) {}

  /// Whether all nine slots are filled.
  bool doldu() const { return !holds(Item::none); }
  /// The item that the screen describes: the one picked last, or none once any is put back.
  Item aciklama() const { return aciklama_; }
  bool holds(Item item) const;

  /// Fills the first free slot, of which there must be one, and gives that slot's place.
  Vec2 pick(Item item);
  /// Empties the item's slot. The others stay where they are.
  void put_back(Item item);

 private:
  void on_create() override;
  ChosenItems& slots() const;

  Item aciklama_ = Item::none;
};

}  // namespace grimbolt

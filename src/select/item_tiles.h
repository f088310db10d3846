#pragma once

#include "select/is_var.h"
#include "select/item_cards.h"

namespace grimbolt {

/// An item's picture on the item-select screen, which the player touches to change his choice.
class ItemTile : public Entity {
 public:
  ItemTile(Kind kind, Item item, IsVar& choice)
      : Entity(kind), card_(item_card(item)), choice_(choice) {}

  Item item() const { return card_.item; }

 protected:
  virtual void act() = 0;

  const ItemCard& card() const { return card_; }
  IsVar& choice() const { return choice_; }

 private:
  void on_create() final { set_sprite(card_.offered); }
  void on_tap() final;
  void on_held() final;
  void draw(Canvas& canvas) const final;
  void touch();

  const ItemCard& card_;
  IsVar& choice_;
};

/// An item that the chapter has. Touched, it goes into the first free slot, and is marked as taken
/// for as long as it stays there.
class Offer final : public ItemTile {
 public:
  Offer(Item item, IsVar& choice) : ItemTile(kinds::offer, item, choice) {}

  std::string type_name() const override { return std::string(card().type) + "_1"; }
  bool taken() const { return choice().holds(item()); }

 private:
  void on_step() override { set_sprite(taken() ? card().taken : card().offered); }
  void act() override;
};

/// An item in its slot, where its button will stand in the level. Touched, it is put back.
class ChosenIcon final : public ItemTile {
 public:
  ChosenIcon(Item item, IsVar& choice) : ItemTile(kinds::chosen_icon, item, choice) {}

  std::string type_name() const override { return std::string(card().type) + "_3"; }

 private:
  void act() override;
};

/// The picture beside the description: the item picked last, or an empty frame.
class IsBos final : public Entity {
 public:
  explicit IsBos(const IsVar& choice) : Entity(kinds::is_bos), choice_(choice) {}

 private:
  void on_create() override { show_item(); }
  void on_step() override { show_item(); }
  void draw(Canvas& canvas) const override;
  void show_item();

  const IsVar& choice_;
};

}  // namespace grimbolt

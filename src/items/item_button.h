#pragma once

#include "data/items.h"
#include "world/level_entity.h"

namespace grimbolt {

struct ItemEffect;

/// The button that sells one item during a level. It starts by cooling down, then is locked or
/// ready as the purse rises and falls; a tap buys one use, and when that has run out it cools down
/// again. Its clock is the animation of the overlay `item_general`, which also shows the state.
class ItemButton final : public LevelEntity {
 public:
  /// All buttons are of this kind, whatever they sell.
  static constexpr Kind own_kind{"item_general"};

  enum class State {
    cooling,  ///< `reload`
    locked,   ///< The purse is short of the price, the last purchase still waits to be used, the
              ///< hero is dead, or the item is barred.
    ready,    ///< `can_buy`
    in_use,   ///< `using`
  };

  explicit ItemButton(Item item);

  Item item() const { return info_.item; }
  int price() const { return info_.price; }
  State state() const { return state_; }

  std::string type_name() const override { return std::string(info_.button); }

 private:
  void on_create() override;
  void on_tap() override;
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void cool_down();
  void follow_purse();

  const ItemInfo& info_;
  const ItemEffect& effect_;
  State state_ = State::cooling;
};

/// Writes the price on the tag of a button, or of a picture of one.
void draw_price(Canvas& canvas, Item item, Vec2 button, Colour colour = colours::white);

/// Puts the button of each chosen item in its slot, if the level's chapter has that item.
void place_chosen_items(Scene& scene, LevelId level, const ChosenItems& chosen);

}  // namespace grimbolt

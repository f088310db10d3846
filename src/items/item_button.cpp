#include "items/item_button.h"

#include <string>

#include "hud/skor.h"
#include "items/item_efekt.h"
#include "items/item_effects.h"

namespace grimbolt {
namespace {

// The overlay's frames: the cool-down runs up to `locked_frame`, a use from `ready_frame` to the
// end.
constexpr double locked_frame = 15;
constexpr double ready_frame = 16;

constexpr Vec2 icon_offset{0, -10};
constexpr Vec2 price_offset{9, 34};
constexpr Colour locked_price_colour{176, 170, 204};

}  // namespace

ItemButton::ItemButton(Item item)
    : LevelEntity(own_kind), info_(item_info(item)), effect_(effect_of(item)) {}

void ItemButton::on_create() {
  set_sprite("spr_item_general"_sprite);
  depth = depths::hud;
  cool_down();
}

void ItemButton::on_tap() {
  // A second button of the same item may have been bought by another finger in this very step.
  if (state_ != State::ready || !degisken().hero_alive() || effect_.waits(degisken())) return;
  // Ready though it was, another finger may have emptied the purse in this very step.
  if (!Skor::of(scene()).spend(price())) return;
  play(effect_.sound);
  say(effect_.topic);
  state_ = State::in_use;
  animation.speed = (frame_count() - ready_frame) / info_.use_steps;
  effect_.begin(*this);
  show_item_icon(*this, effect_.popup);
}

void ItemButton::on_step() {
  if (effect_.barred_at_boss && degisken().savas(boss_zone)) {
    state_ = State::locked;  // The overlay is left as it is, and the cycle resumes from its frame.
    effect_.end(degisken());
  } else if (animation.frame < locked_frame) {
    cool_down();
  } else if (state_ != State::in_use) {
    follow_purse();
  }
}

void ItemButton::cool_down() {
  state_ = State::cooling;
  animation.speed = locked_frame / info_.cool_down_steps;
  effect_.end(degisken());
}

void ItemButton::follow_purse() {
  const bool on_sale = Skor::of(scene()).can_afford(price()) && degisken().hero_alive() &&
                       !effect_.waits(degisken());
  state_ = on_sale ? State::ready : State::locked;
  animation.hold(state_ == State::ready ? ready_frame : locked_frame);
}

void ItemButton::draw(Canvas& canvas) const {
  Pose look = pose();
  // What cannot be bought shows the padlock, whatever the clock of its cycle says.
  const bool shut = state_ == State::locked || !degisken().hero_alive();
  if (shut) {
    look.frame = locked_frame;
  } else if (state_ == State::in_use && look.frame == ready_frame) {
    ++look.frame;  // The first frame of a use is the ready frame, but a purchase has to show.
  }
  canvas.sprite("spr_item_plate"_sprite, look);
  canvas.sprite(info_.icon, {.at = position + icon_offset});
  canvas.sprite(sprite(), look);
  draw_price(canvas, item(), position,
             look.frame == locked_frame ? locked_price_colour : colours::white);
}

void draw_price(Canvas& canvas, Item item, Vec2 button, Colour colour) {
  canvas.text(std::to_string(item_info(item).price), button + price_offset,
              {.font = "font_baslik2"_font,
               .colour = colour,
               .align = Align::centre,
               .vertical = VerticalAlign::middle});
}

void place_chosen_items(Scene& scene, LevelId level, const ChosenItems& chosen) {
  for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
    const Item item = chosen[slot];
    if (item != Item::none && item_info(item).chapter <= level.chapter) {
      scene.spawn<ItemButton>(item_slots[slot], item);
    }
  }
}

}  // namespace grimbolt

/*
 * Turns touches into changes of the choice. The card decides whether a tap or a held finger
 * counts, and nothing counts once the scene has a destination; an Offer then fills a slot and
 * spawns its icon there, and a ChosenIcon frees the slot and removes itself.
 */
#include "select/item_tiles.h"

#include "items/item_button.h"

namespace grimbolt {

void ItemTile::on_tap() {
  if (!card_.takes_held_press) touch();
}

void ItemTile::on_held() {
  if (card_.takes_held_press) touch();
}

void ItemTile::draw(Canvas& canvas) const {
  Entity::draw(canvas);
  draw_price(canvas, item(), position);
}

void ItemTile::touch() {
  // A second finger must not empty a slot in the step in which READY was tapped.
  if (!scene().destination()) act();
}

void Offer::act() {
  // pick needs a free slot, and an item may fill only one.
  if (taken() || choice().doldu()) return;
  play("snd_menu_1"_sound);
  scene().spawn<ChosenIcon>(choice().pick(item()), item(), choice());
}

void ChosenIcon::act() {
  play("snd_menu_2"_sound);
  choice().put_back(item());
  remove();
}

void IsBos::show_item() {
  const Item item = choice_.aciklama();
  set_sprite(item == Item::none ? "spr_item_sel_bos"_sprite : item_card(item).taken);
}

void IsBos::draw(Canvas& canvas) const {
  Entity::draw(canvas);
  if (choice_.aciklama() != Item::none) draw_price(canvas, choice_.aciklama(), position);
}

}  // namespace grimbolt

#pragma once

#include "runtime/scene/entity.h"
#include "select/new_items.h"
#include "select/select_kinds.h"

namespace grimbolt {

/// Introduces the item that a chapter adds: its icon, its name, two pictures of it at work and how
/// it is used. A jingle greets it, and the music makes way for that.
class IdDraw final : public Entity {
 public:
  explicit IdDraw(int chapter) : Entity(kinds::id_draw), item_(new_item_of(chapter)) {}

 private:
  void on_create() override;
  void draw(Canvas& canvas) const override;
  void bring_music_back();

  const NewItem& item_;
  Timer jingle_over_{*this, [this] { bring_music_back(); }};
};

}  // namespace grimbolt

#pragma once

#include "runtime/graphics/sprite_book.h"

namespace grimbolt::inspect {

struct SheetStyle {
  double zoom = 1;
  int every = 1;       ///< Shows one frame in so many.
  bool plain = false;  ///< Leaves out the origins and the masks.
};

/// Saves a picture of the sprites' frames, side by side under their names.
void save_contact_sheet(const std::vector<const Sprite*>& sprites, const SheetStyle& style,
                        const std::string& path);

}  // namespace grimbolt::inspect

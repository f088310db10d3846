#pragma once

#include "runtime/core/name.h"

namespace grimbolt {

/// How the new-item screen introduces the item that a chapter adds.
struct NewItem {
  SpriteId icon;
  SpriteId pictures;  ///< Two frames that show it at work.
  TextId title;
  TextId lines;
};

/// For every chapter but the first.
const NewItem& new_item_of(int chapter);

}  // namespace grimbolt

#pragma once

#include <string>
#include <vector>

#include "data/settings.h"
#include "data/texts.h"
#include "runtime/graphics/sprite_book.h"
#include "runtime/scene/director.h"
#include "runtime/scene/kind_list.h"
#include "world/layout/level_layout.h"

namespace grimbolt {

/// Everything about the game that never changes while it runs. It is read whole at the start, so a
/// faulty asset stops the start and never a fight; any number of games may share it.
struct Content {
  /// Throws an `AssetError`.
  explicit Content(const std::string& asset_folder);
  Content(const Content&) = delete;  // The scenes refer to the rest.
  Content& operator=(const Content&) = delete;

  const LevelLayout& layout(LevelId level) const { return layouts.at(level.number() - 1); }

  const SpriteBook sprites;
  const Texts texts;
  const Settings settings;
  const KindList kinds;
  const BuildingFrame frame;
  const std::vector<LevelLayout> layouts;
  const std::vector<SceneEntry> scenes;
};

}  // namespace grimbolt

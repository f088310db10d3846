#pragma once

#include <string>

#include "data/achievements.h"
#include "data/globals.h"
#include "data/settings.h"
#include "data/texts.h"
#include "runtime/services/services.h"

namespace grimbolt {

/// What outlasts the scenes of one game. An entity reaches it by `game()`.
struct GameState {
  /// In the player's language.
  const std::string& text(TextId id) const { return texts.get(id, globals.lang); }
  Achievements achievements() const { return {services.achievements, settings}; }

  const Texts& texts;
  const Settings& settings;
  Services services;
  Globals globals;
};

}  // namespace grimbolt

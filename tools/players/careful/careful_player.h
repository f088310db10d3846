#pragma once

#include <optional>

#include "players/player.h"

namespace grimbolt {

/// A good human. He knows only what the screen shows, a tap lands eight steps after the glance that
/// decided it, and he makes at most three a second. One policy serves all levels.
class CarefulPlayer final : public Player {
 public:
  Input act(const Scene& scene) override;

 private:
  std::optional<Vec2> aim_;
  int wait_ = 0;  ///< Steps until the tap lands or, without one, until his next glance.
};

}  // namespace grimbolt

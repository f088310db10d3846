#pragma once

#include <optional>

#include "players/careful/person.h"
#include "players/player.h"

namespace grimbolt {

/// A good human. He knows only what the screen shows, a tap lands twelve steps or more after the
/// glance that decided it, and he makes at most two and a half a second. One policy serves all
/// levels.
class CarefulPlayer final : public Player {
 public:
  explicit CarefulPlayer(std::uint64_t seed) : person_(seed) {}

  Input act(const Scene& scene) override;

 private:
  std::optional<Target> decide(const Scene& scene);

  Person person_;
  std::optional<Target> aim_;
  int wait_ = 0;      ///< Steps until the tap lands or, without one, until his next glance.
  int reaction_ = 0;  ///< How long the tap that he has decided on takes him.
};

}  // namespace grimbolt

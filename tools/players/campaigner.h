#pragma once

#include <memory>

#include "app/game.h"
#include "players/player.h"

namespace grimbolt {

struct OfflineServices;

/// The careful player on his way through the whole game: NEW GAME, the tutorial, and then each
/// level from the map until it is won. When the potions run out he watches an advert.
class Campaigner {
 public:
  Campaigner(Game& game, OfflineServices& device) : game_(game), device_(device) {}

  /// Whether he has reached the last screen.
  bool finished() const;
  void step();

 private:
  Game& game_;
  OfflineServices& device_;
  std::unique_ptr<Player> player_ = make_player(Temper::careful, 0);
  int videos_watched_ = 0;
};

}  // namespace grimbolt

/*
 * Ties one game's random numbers, state and scene director together and advances them a step at a
 * time.
 */
#include "app/game.h"

namespace grimbolt {

// The director is built from `random_` and `state_`, so the header must declare both before it.
Game::Game(const Content& content, const Services& services, Audio& audio, std::uint64_t seed)
    : content_(content),
      audio_(audio),
      random_(seed),
      state_{.texts = content.texts, .settings = content.settings, .services = services},
      director_(content.scenes, {.sprites = content.sprites,
                                 .kinds = content.kinds,
                                 .audio = audio,
                                 .random = random_,
                                 .game = state_}) {}

void Game::step(const Input& input) {
  director_.step(input, state_.services.collect_notices());
  audio_.end_step();
}

}  // namespace grimbolt

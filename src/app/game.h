#pragma once

#include <cstdint>

#include "app/content.h"
#include "data/game_state.h"
#include "runtime/input/input.h"

namespace grimbolt {

/// One running game. It needs no window and shares nothing that changes with any other game, so the
/// same seed and the same input always give the same run.
class Game {
 public:
  /// What it is given must outlive it. No scene runs until one is opened.
  Game(const Content& content, const Services& services, Audio& audio, std::uint64_t seed);

  /// Opens the first scene, as for a player.
  void start() { director_.open(content_.scenes.front()); }
  void open(std::string_view scene_name) { director_.open(scene_name); }
  void open(const SceneEntry& entry) { director_.open(entry); }

  void step(const Input& input);
  void draw(Canvas& canvas) const { director_.draw(canvas); }

  void end() { director_.end_game(); }
  bool ended() const { return director_.ended(); }

  Scene& scene() const { return director_.scene(); }
  GameState& state() { return state_; }

 private:
  const Content& content_;
  Audio& audio_;
  Random random_;
  GameState state_;
  Director director_;
};

}  // namespace grimbolt

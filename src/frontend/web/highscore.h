#pragma once

#include <optional>
#include <vector>

#include "frontend/common/control.h"
#include "frontend/web/score_server.h"

namespace grimbolt {

/// The panel of the web high-score table. It asks the server for the first ten lines, again a
/// second after each request that fails, and then shows them with the player's own lit.
class Highscore final : public Entity {
 public:
  Highscore();

 private:
  void on_create() override;
  void on_notice(const Notice& notice) override;
  void draw(Canvas& canvas) const override;

  void fetch();

  RequestId texthandle_ = 0;                   ///< The latest request.
  TextId status_ = "highscores_loading"_text;  ///< Shown until there is a table.
  std::optional<std::vector<ScoreRecord>> table_;
  Timer retry_{*this, [this] { fetch(); }};
};

/// Removes every high-score panel, and itself.
class HighscoreClose final : public Control {
 public:
  HighscoreClose() : Control(Kind("highscore_close"), "spr_close"_sprite) {}

 private:
  bool clicks() const override { return false; }
  void act() override;
};

}  // namespace grimbolt

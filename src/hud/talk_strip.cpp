/*
 * Picks a random variant when a topic is raised, and resolves it to a line only at drawing time,
 * from the level's record and the language then set. Both ends share `konus_`: `say` sets it,
 * `draw` shows nothing while it is `silent`, and the timer puts it back to that.
 */
#include "hud/talk_strip.h"

#include <optional>

#include "data/game_state.h"

namespace grimbolt {
namespace {

constexpr int line_steps = 145;
constexpr Vec2 strip_at{640, 720};
constexpr Vec2 face_at{330, 720};
constexpr Vec2 text_at{640, 696};

Plight plight_of(const Degisken& degisken) {
  return {.wounds = wounds_at(degisken.player_life),
          .vest = degisken.shield,
          .helmet = degisken.kask,
          .riot_shield = degisken.swat_kalkan};
}

/// His wounds show whatever he says.
std::optional<Face> face_for(Wounds wounds, const TalkLine* line) {
  switch (wounds) {
    case Wounds::bruised: return Face::bruised;
    case Wounds::bloodied: return Face::bloodied;
    case Wounds::dying: return Face::dying;
    case Wounds::none: break;
  }
  return line != nullptr ? line->face : std::nullopt;
}

}  // namespace

void TalkStrip::say(Topic topic) {
  const Context& context = owner_.scene().context();
  konus3_ = topic;
  // If 0 is drawn he says nothing on this topic, and a line that was still up vanishes.
  konus_ = context.random.between(silent, context.game.texts.talk().variant_count(topic));
  end_.set(line_steps);
}

void TalkStrip::draw(Canvas& canvas) const {
  if (konus_ == silent || !owner_.degisken().hero_alive()) return;
  const GameState& game = owner_.scene().context().game;
  const Plight plight = plight_of(owner_.degisken());
  const TalkLine* line = game.texts.talk().find(konus3_, konus_, plight, game.globals.lang);

  // Without a matching line the strip still appears, and his face too if he is wounded.
  canvas.sprite("spr_player_konus"_sprite, {.at = strip_at});
  if (line != nullptr) canvas.text(line->text, text_at, text_style);
  if (const auto face = face_for(plight.wounds, line)) {
    canvas.sprite("spr_player_face"_sprite, {.at = face_at, .frame = static_cast<int>(*face)});
  }
}

}  // namespace grimbolt

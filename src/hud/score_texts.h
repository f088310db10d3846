#pragma once

// The texts that the score holder draws: the purse, and what stands on the level-end panels.

namespace grimbolt {

class Canvas;
class Degisken;
struct GameState;

void draw_purse(Canvas& canvas, int points);
/// On the level-complete panel, between its title and its button.
void draw_score(Canvas& canvas, const GameState& game, int score);
/// The title and the button's label of whichever panel is up.
void draw_end_panel_texts(Canvas& canvas, const GameState& game, const Degisken& degisken);

}  // namespace grimbolt

#pragma once

namespace grimbolt {

class Scene;

/// Spawns the potion countdown, and the entity that saves the potions when the scene or the game
/// ends. Every scene from the main menu on needs them, since the menu reads the save file afresh.
void keep_potions(Scene& scene);

}  // namespace grimbolt

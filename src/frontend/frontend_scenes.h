#pragma once

// The front end's rows in the order of scenes, apart from the map pages.

#include "runtime/scene/director.h"

namespace grimbolt {

/// Sets the device's services up, and goes on to the main menu.
SceneEntry start_up_scene();
SceneEntry menu_scene();
SceneEntry tutorial_scene();
/// Follows the last level.
SceneEntry all_completed_scene();

}  // namespace grimbolt

#pragma once

#include "runtime/platform/device_canvas.h"

struct SDL_Renderer;
struct SDL_Window;

namespace grimbolt {

/// Hands the system the game's icon, for the window's frame and the task bar, drawn from the baked
/// art by the renderer that shows the game. A window without one works as well, if it must.
void show_icon(SDL_Window* window, SDL_Renderer* renderer, DeviceCanvas& canvas);

}  // namespace grimbolt

#pragma once

#include "runtime/input/input.h"
#include "runtime/platform/letterbox.h"

union SDL_Event;

namespace grimbolt {

/// Tells `touches` what an event of a finger, the mouse or a key means; any other is ignored. The
/// mouse's left button is one more finger, and a press on the bars beside the view is none.
void record(const SDL_Event& event, const Letterbox& letterbox, Touches& touches);

}  // namespace grimbolt

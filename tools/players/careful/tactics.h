#pragma once

#include <optional>

#include "players/careful/sight.h"

namespace grimbolt {

/// Where the careful player taps next, if anywhere. The tap lands `delay` steps after the sight.
std::optional<Vec2> next_tap(const Sight& sight, int delay);

}  // namespace grimbolt

#pragma once

#include <optional>

#include "players/careful/person.h"
#include "players/careful/sight.h"

namespace grimbolt {

/// Where the careful player taps next, if anywhere. The tap lands `delay` steps after the sight.
std::optional<Target> next_tap(const Sight& sight, int delay);

}  // namespace grimbolt

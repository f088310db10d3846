#pragma once

#include <optional>

#include "runtime/input/input.h"

namespace grimbolt {

class LocalServices;
class Window;

/// The window's next input, less the typed text and the editing keys: those go to the services'
/// overlay while one is open. Nothing once the window is closed.
std::optional<Input> next_input(Window& window, const LocalServices& services);

}  // namespace grimbolt

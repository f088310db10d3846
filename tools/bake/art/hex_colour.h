#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/colour.h"

namespace grimbolt::art {

/// Reads `#rgb` or `#rrggbb`.
std::optional<Colour> parse_hex(std::string_view text);
std::string to_hex(Colour colour);

}  // namespace grimbolt::art

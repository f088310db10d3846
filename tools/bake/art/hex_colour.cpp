/*
 * Converts colours between their hex notation and `Colour`, refusing malformed text with an empty
 * result.
 */
#include "bake/art/hex_colour.h"

#include <fmt/core.h>

namespace grimbolt::art {

std::optional<Colour> parse_hex(std::string_view text) {
  constexpr std::size_t channels = 3;
  constexpr int base = 16;
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Once this and the length are checked, `std::stoi` cannot throw.
  if (text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
    return std::nullopt;
  if (text.size() != channels && text.size() != 2 * channels) return std::nullopt;

  // A channel's only digit counts twice.
  const std::size_t digits = text.size() / channels;
  // In `#fc0` the front and back of a channel are the same character, giving ff, cc and 00.
  const auto channel = [&](std::size_t index) {
    const std::string_view own = text.substr(index * digits, digits);
    return static_cast<std::uint8_t>(
        std::stoi(std::string{own.front(), own.back()}, nullptr, base));
  };
  return Colour{channel(0), channel(1), channel(2)};
}

std::string to_hex(Colour colour) {
  return fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

}  // namespace grimbolt::art

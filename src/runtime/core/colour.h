#pragma once

#include <cstdint>

namespace grimbolt {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = full;

  static constexpr std::uint8_t full = 255;

  /// The same colour with that opacity, from 0 to 1.
  constexpr Colour faded(double opacity) const {
    return {red, green, blue, static_cast<std::uint8_t>(opacity * full)};
  }
  constexpr bool operator==(const Colour&) const = default;
};

/// The colour that lies `share` of the way from one to the other.
constexpr Colour mix(Colour from, Colour to, double share) {
  const auto channel = [share](int a, int b) {
    return static_cast<std::uint8_t>(a + (b - a) * share);
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
          channel(from.alpha, to.alpha)};
}

namespace colours {
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour transparent{0, 0, 0, 0};
}  // namespace colours

}  // namespace grimbolt

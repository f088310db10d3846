#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace grimbolt {

/// A character of a UTF-8 text, and the bytes that it takes there.
struct Utf8Character {
  char32_t code = 0;
  std::size_t bytes = 0;
};

/// The character at the front of the text. Nothing if the text is empty or does not begin with a
/// well-formed one: a byte out of place, a character cut short, one written longer than it needs,
/// a surrogate, or beyond the last plane.
std::optional<Utf8Character> front_character(std::string_view utf8);

/// Whether the whole text is well-formed UTF-8.
bool is_utf8(std::string_view text);

}  // namespace grimbolt

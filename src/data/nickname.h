#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grimbolt {

/// So many of the widest letter still fit the nickname box and a line of the high-score table.
inline constexpr std::size_t most_nickname_characters = 16;

/// The characters of a nickname typed or read from outside that it may keep, each as its bytes,
/// in order and without a cap: those of well-formed UTF-8 that neither are control characters nor
/// turn the direction of the text around them, which would let a name disguise itself or its
/// neighbours in the table.
std::vector<std::string_view> nickname_characters(std::string_view text);

/// The nickname that the game keeps of that text: the characters above, up to the cap.
std::string as_nickname(std::string_view text);

}  // namespace grimbolt

#include "data/nickname.h"

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/core/utf8.h"

namespace grimbolt {
namespace {

struct CharacterRange {
  char32_t first;
  char32_t last;
};

constexpr std::array unwanted{
    CharacterRange{.first = 0x00, .last = 0x1F},      // control characters
    CharacterRange{.first = 0x7F, .last = 0x9F},      // delete, and the second set of controls
    CharacterRange{.first = 0x061C, .last = 0x061C},  // Arabic letter mark
    CharacterRange{.first = 0x200E, .last = 0x200F},  // left-to-right and right-to-left marks
    CharacterRange{.first = 0x2028, .last = 0x2029},  // line and paragraph separators
    CharacterRange{.first = 0x202A, .last = 0x202E},  // embeddings and overrides
    CharacterRange{.first = 0x2066, .last = 0x2069},  // isolates
};

bool is_wanted(char32_t character) {
  return std::ranges::none_of(unwanted, [character](const CharacterRange& range) {
    return character >= range.first && character <= range.last;
  });
}

}  // namespace

std::vector<std::string_view> nickname_characters(std::string_view text) {
  std::vector<std::string_view> kept;
  while (!text.empty()) {
    const std::optional<Utf8Character> character = front_character(text);
    // A byte that begins no character is passed over alone, so the next one can.
    const std::size_t bytes = character ? character->bytes : 1;
    if (character && is_wanted(character->code)) kept.push_back(text.substr(0, bytes));
    text.remove_prefix(bytes);
  }
  return kept;
}

std::string as_nickname(std::string_view text) {
  std::string nickname;
  const std::vector<std::string_view> characters = nickname_characters(text);
  for (std::size_t at = 0; at < std::min(characters.size(), most_nickname_characters); ++at) {
    nickname += characters[at];
  }
  return nickname;
}

}  // namespace grimbolt

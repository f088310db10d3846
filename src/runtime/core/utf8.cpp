/*
 * Decodes one UTF-8 character at a time by matching its first byte against a table of lead
 * patterns, then checking the value it has put together. `is_utf8` walks a text by taking such
 * characters off its front until none is left or one fails.
 */
#include "runtime/core/utf8.h"

#include <array>

namespace grimbolt {
namespace {

/// How a lead byte begins a character.
struct Lead {
  unsigned char mask;   ///< Over the bits that mark the lead byte.
  unsigned char marks;  ///< What those bits are.
  std::size_t bytes;
  char32_t least;  ///< Anything less would fit in fewer bytes.
};

constexpr std::array leads{
    Lead{.mask = 0x80, .marks = 0x00, .bytes = 1, .least = 0},
    Lead{.mask = 0xE0, .marks = 0xC0, .bytes = 2, .least = 0x80},
    Lead{.mask = 0xF0, .marks = 0xE0, .bytes = 3, .least = 0x800},
    Lead{.mask = 0xF8, .marks = 0xF0, .bytes = 4, .least = 0x10000},
};

constexpr unsigned char continuation_mask = 0xC0;
constexpr unsigned char continuation_marks = 0x80;
constexpr unsigned char continuation_bits = 0x3F;
constexpr int bits_per_continuation = 6;

constexpr char32_t first_surrogate = 0xD800;
constexpr char32_t last_surrogate = 0xDFFF;
constexpr char32_t last_character = 0x10FFFF;

}  // namespace

std::optional<Utf8Character> front_character(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto first = static_cast<unsigned char>(utf8.front());
  for (const Lead& lead : leads) {
    if ((first & lead.mask) != lead.marks) continue;
    if (utf8.size() < lead.bytes) return std::nullopt;

    // The bits outside the mask are the lead byte's share of the code. For C3 A9 that is 3, and 3
    // << 6 | 0x29 gives 0xE9.
    auto code = static_cast<char32_t>(first & static_cast<unsigned char>(~lead.mask));
    for (std::size_t at = 1; at < lead.bytes; ++at) {
      const auto byte = static_cast<unsigned char>(utf8[at]);
      if ((byte & continuation_mask) != continuation_marks) return std::nullopt;
      code = code << bits_per_continuation | static_cast<char32_t>(byte & continuation_bits);
    }
    const bool surrogate = code >= first_surrogate && code <= last_surrogate;
    // C0 80 would decode to 0, below the 0x80 that two bytes must reach, so it is refused.
    if (code < lead.least || surrogate || code > last_character) return std::nullopt;
    return Utf8Character{.code = code, .bytes = lead.bytes};
  }
  // No pattern fits a continuation byte in front, 0x80 to 0xBF, or anything from 0xF8 up.
  return std::nullopt;
}

bool is_utf8(std::string_view text) {
  while (!text.empty()) {
    const std::optional<Utf8Character> character = front_character(text);
    if (!character) return false;
    text.remove_prefix(character->bytes);
  }
  return true;
}

}  // namespace grimbolt

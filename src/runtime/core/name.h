#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace grimbolt {

/// The name of an asset or of a kind of entity. It is hashed when the program is compiled, so it
/// costs no more to compare or look up than a number. It does not own its text.
///
/// The build checks every `_sprite`, `_sound`, `_font` and `_text` literal in the sources against
/// the assets, so a misspelt one never reaches a player.
template <class Tag>
class Name {
 public:
  constexpr Name() = default;
  constexpr explicit Name(std::string_view text) : text_(text), hash_(fnv1a(text)) {}

  constexpr std::string_view text() const { return text_; }
  constexpr std::uint64_t hash() const { return hash_; }

  /// False for the default name, which names nothing.
  constexpr explicit operator bool() const { return hash_ != 0; }
  constexpr bool operator==(const Name& other) const { return hash_ == other.hash_; }

 private:
  static constexpr std::uint64_t fnv1a(std::string_view text) {
    constexpr std::uint64_t basis = 0xcbf29ce484222325;
    constexpr std::uint64_t prime = 0x100000001b3;
    std::uint64_t hash = basis;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * prime;
    return hash;
  }

  std::string_view text_;
  std::uint64_t hash_ = 0;
};

using SpriteId = Name<struct SpriteTag>;
/// One sound, or a set of sounds of which one is played at random.
using SoundId = Name<struct SoundTag>;
using FontId = Name<struct FontTag>;
/// A worded text, which has a form in each language.
using TextId = Name<struct TextTag>;
/// A type of entity.
using Kind = Name<struct KindTag>;

consteval SpriteId operator""_sprite(const char* text, std::size_t size) {
  return SpriteId({text, size});
}
consteval SoundId operator""_sound(const char* text, std::size_t size) {
  return SoundId({text, size});
}
consteval FontId operator""_font(const char* text, std::size_t size) {
  return FontId({text, size});
}
consteval TextId operator""_text(const char* text, std::size_t size) {
  return TextId({text, size});
}

}  // namespace grimbolt

/*
 * Splits text, flattens control characters, and converts bytes to and from base64. Both base64
 * directions run through a `BitQueue`, pushing at one width and popping at the other, and decoding
 * checks itself by encoding its result again.
 */
#include "runtime/core/strings.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace grimbolt {
namespace {

constexpr std::string_view base64_digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char base64_padding = '=';
constexpr int bits_per_digit = 6;
constexpr std::size_t digits_per_group = 4;

/// Takes bits in at one width and gives them out at another, oldest first.
class BitQueue {
 public:
  void push(unsigned value, int width) {
    // Bits already popped stay above `count_` until they shift off the top; `pop` masks them away.
    bits_ = bits_ << width | value;
    count_ += width;
  }
  unsigned pop(int width) {
    count_ -= width;
    return bits_ >> count_ & ((1U << width) - 1);
  }
  int count() const { return count_; }

 private:
  unsigned bits_ = 0;
  int count_ = 0;
};

}  // namespace

// The pieces are views into `text`, so its characters must outlive them.
std::vector<std::string_view> string_split(char separator, std::string_view text) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string on_one_line(std::string_view utf8) {
  std::string line(utf8);
  // `std::iscntrl` is undefined for a negative `char`, hence the unsigned parameter.
  std::ranges::replace_if(
      line, [](unsigned char byte) { return std::iscntrl(byte) != 0; }, ' ');
  return line;
}

std::string to_base64(std::string_view bytes) {
  std::string text;
  BitQueue bits;
  for (const unsigned char byte : bytes) {
    bits.push(byte, CHAR_BIT);
    while (bits.count() >= bits_per_digit) text += base64_digits[bits.pop(bits_per_digit)];
  }
  // Zero bits fill up the last digit: the byte 0x4D gives 19, then 01 0000, which is 16, so the
  // text is "TQ==".
  if (bits.count() > 0) {
    bits.push(0, bits_per_digit - bits.count());
    text += base64_digits[bits.pop(bits_per_digit)];
  }
  while (text.size() % digits_per_group != 0) text += base64_padding;
  return text;
}

std::optional<std::string> from_base64(std::string_view text) {
  std::string bytes;
  BitQueue bits;
  for (const char digit : text.substr(0, text.find(base64_padding))) {
    const std::size_t value = base64_digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits.push(static_cast<unsigned>(value), bits_per_digit);
    if (bits.count() >= CHAR_BIT) bytes += static_cast<char>(bits.pop(CHAR_BIT));
  }
  // This also catches stray bits in the last digit: "TR==" yields the same byte as "TQ==", but is
  // refused.
  if (to_base64(bytes) != text) return std::nullopt;  // Wrongly padded, or cut short.
  return bytes;
}

}  // namespace grimbolt

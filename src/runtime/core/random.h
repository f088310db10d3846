#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace grimbolt {

/// The game's one source of chance. It is written out here (SplitMix64) because the standard
/// library's distributions differ between compilers, and a seed must give the same run everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint32_t next() {
    constexpr std::uint64_t increment = 0x9e3779b97f4a7c15;
    constexpr std::uint64_t first_mix = 0xbf58476d1ce4e5b9;
    constexpr std::uint64_t second_mix = 0x94d049bb133111eb;
    std::uint64_t bits = state_ += increment;
    bits = (bits ^ (bits >> 30)) * first_mix;
    bits = (bits ^ (bits >> 27)) * second_mix;
    return static_cast<std::uint32_t>(bits >> bits_drawn);
  }

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high) {
    const auto count = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>((next() * count) >> bits_drawn);
  }

  /// A real number from `low` up to `high`.
  double real(double low, double high) {
    return low + (high - low) * next() / static_cast<double>(std::uint64_t{1} << bits_drawn);
  }

  /// One of the values, each as likely as the others.
  template <class List>
  auto pick(const List& values) {
    return *std::next(std::begin(values), between(0, static_cast<int>(std::size(values)) - 1));
  }
  template <class Value>
  Value pick(std::initializer_list<Value> values) {
    return pick<std::initializer_list<Value>>(values);
  }

 private:
  static constexpr int bits_drawn = 32;
  std::uint64_t state_;
};

}  // namespace grimbolt

/*
 * Finds which keyframes surround a frame and how much each counts, leaving it to the caller to
 * blend the values. `keys_of` parses and sorts the keys, `mixture_at` picks the neighbours, and
 * `eased` or `spline` sets the weights. Keys and shares point into the table given, which must
 * outlive them.
 */
#include "bake/art/keyframes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace grimbolt::art {
namespace {

struct Key {
  double frame;
  std::string_view ease;  ///< Of the way to this key.
  const Value* value;
};

/// A key is written as its frame, or as `frame-ease`.
std::vector<Key> keys_of(const Value& keyframes) {
  const Value* usual = keyframes.find("ease");
  std::vector<Key> keys;
  for (const Value& entry : keyframes.items) {
    if (entry.key == "ease" || entry.key == "loop") continue;
    const char* const last = entry.key.data() + entry.key.size();
    Key key{0, usual ? std::string_view(usual->text) : "linear", &entry};
    // The key `12-out` gives frame 12 and stops at the dash, and the ease starts one character
    // later.
    const auto [end, error] =
        std::from_chars(entry.key.data(), last, key.frame, std::chars_format::fixed);
    if (error != std::errc()) entry.fail("expected a frame number, not " + entry.key);
    if (end != last) key.ease = {end + 1, last};
    keys.push_back(key);
  }
  if (keys.empty()) keyframes.fail("there are no keyframes");
  // Keys may be written in any order, but the search in `mixture_at` needs them sorted.
  std::ranges::sort(keys, {}, &Key::frame);
  return keys;
}

double smooth_step(double t) { return t * t * (3 - 2 * t); }

// Gives the weight of `to`. `back` overshoots: at t = 0.5 it is 1 + 0.25 * (1.7 - 1.35) = 1.0875,
// which leaves -0.0875 for the key before. `hold` stays at 0, so the value jumps when the next key
// is reached.
double eased(const Key& to, double t) {
  constexpr double overshoot = 1.7;
  const double left = 1 - t;
  if (to.ease == "linear") return t;
  if (to.ease == "smooth") return smooth_step(t);
  if (to.ease == "in") return t * t;
  if (to.ease == "out") return 1 - left * left;
  if (to.ease == "back") return 1 + left * left * (overshoot - (overshoot + 1) * left);
  if (to.ease == "hold") return 0;
  to.value->fail(std::string("unknown ease ").append(to.ease));
}

/// A cubic through the keys, whose slope at each is that between its two neighbours.
std::vector<Share> spline(const Key& before, const Key& from, const Key& to, const Key& after,
                          double t) {
  const double span = to.frame - from.frame;
  // With evenly spaced keys and t = 0.5, `arrived` is 0.5, `leaving` 0.0625 and `landing` -0.0625.
  // The inner keys then weigh 0.5625 each and the outer ones -0.0625 each.
  const double arrived = smooth_step(t);
  const double leaving = t * (1 - t) * (1 - t) * span / (to.frame - before.frame);
  const double landing = t * t * (t - 1) * span / (after.frame - from.frame);
  return {{from.value, 1 - arrived - landing},
          {to.value, arrived + leaving},
          {before.value, -leaving},
          {after.value, landing}};
}

}  // namespace

std::vector<Share> mixture_at(const Value& keyframes, double frame, double period) {
  const std::vector<Key> keys = keys_of(keyframes);
  const auto count = std::ssize(keys);
  // Brings the frame into the one period that starts at the first key.
  if (period > 0) frame -= period * std::floor((frame - keys.front().frame) / period);
  const auto key = [&](std::ptrdiff_t index) {
    if (period <= 0) return keys[std::clamp<std::ptrdiff_t>(index, 0, count - 1)];
    Key wrapped = keys[(index + count) % count];
    // With keys at 0 and 6 and a period of 8, index 2 is the first key again at frame 8, and index
    // -1 is the last at frame -2.
    wrapped.frame += period * std::floor(double(index) / double(count));
    return wrapped;
  };

  // The first key strictly after the frame, so `from` and `to` never share a frame and the
  // division below is sound, even with two keys on one frame.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame) - keys.begin();
  const Key from = key(next - 1);
  const Key to = key(next);
  // Before the first key, after the last, or with a single key, both sides are the same entry.
  if (from.value == to.value) return {{from.value, 1}};
  const double t = (frame - from.frame) / (to.frame - from.frame);
  if (to.ease == "spline") return spline(key(next - 2), from, to, key(next + 1), t);
  const double arrived = eased(to, t);
  return {{from.value, 1 - arrived}, {to.value, arrived}};
}

}  // namespace grimbolt::art

#include "runtime/platform/memory_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace grimbolt {
namespace {

struct MemoryTexture final : Texture {
  MemoryTexture(int width, int height) : image(width, height) {}
  void write(int top, std::span<const Colour> rows) override {
    std::ranges::copy(rows, &image.at(0, top));
  }
  Image image;
};

/// A colour with channels from 0 to 1.
struct Light {
  float red, green, blue, alpha;

  Light operator+(Light o) const {
    return {red + o.red, green + o.green, blue + o.blue, alpha + o.alpha};
  }
  Light operator*(Light o) const {
    return {red * o.red, green * o.green, blue * o.blue, alpha * o.alpha};
  }
  Light operator*(float by) const { return *this * Light{by, by, by, by}; }
};

Light light_of(Colour c) {
  return Light{float(c.red), float(c.green), float(c.blue), float(c.alpha)} * (1.0F / Colour::full);
}

Colour colour_of(Light light) {
  const auto channel = [](float share) {
    return static_cast<std::uint8_t>(std::lrint(std::min(share, 1.0F) * Colour::full));
  };
  return {channel(light.red), channel(light.green), channel(light.blue), channel(light.alpha)};
}

/// Between the four nearest pixels.
Light sample(const Image& image, float u, float v) {
  const float x = std::clamp(u * float(image.width) - 0.5F, 0.0F, float(image.width - 1));
  const float y = std::clamp(v * float(image.height) - 0.5F, 0.0F, float(image.height - 1));
  const int left = int(x);
  const int top = int(y);
  const auto row = [&, right = std::min(left + 1, image.width - 1),
                    share = x - float(left)](int at) {
    return light_of(image.at(left, at)) * (1 - share) + light_of(image.at(right, at)) * share;
  };
  const float share = y - float(top);
  return row(top) * (1 - share) + row(std::min(top + 1, image.height - 1)) * share;
}

Light mixed(Light drawn, Light behind, Mixing mixing) {
  const float a = drawn.alpha;
  switch (mixing) {
    case Mixing::over: return drawn * Light{a, a, a, 1} + behind * (1 - a);
    case Mixing::over_layer: return drawn + behind * (1 - a);
    case Mixing::add: return drawn * Light{a, a, a, 0} + behind;
    case Mixing::multiply: return drawn * behind + behind * (1 - a);
    case Mixing::replace: break;
  }
  return drawn;
}

/// One side of a triangle, on a grid finer than the pixels. Whole numbers decide which of two
/// neighbouring triangles a pixel belongs to, so that none is missed or drawn twice.
class Side {
 public:
  Side(const Corner& from, const Corner& to)
      : x_(on_grid(from.x)),
        y_(on_grid(from.y)),
        dx_(on_grid(to.x) - x_),
        dy_(on_grid(to.y) - y_) {}

  /// Grows with the point's distance to the right of the side.
  std::int64_t height(const Corner& point) const { return at(on_grid(point.x), on_grid(point.y)); }
  std::int64_t height(int x, int y) const { return at(x * grid + grid / 2, y * grid + grid / 2); }
  /// A pixel on the line itself belongs to the triangle whose top or left side this is.
  bool admits(std::int64_t height) const {
    return height > 0 || (height == 0 && (dy_ < 0 || (dy_ == 0 && dx_ > 0)));
  }

 private:
  static constexpr std::int64_t grid = 256;
  static std::int64_t on_grid(float pixels) { return std::llround(pixels * grid); }
  std::int64_t at(std::int64_t x, std::int64_t y) const { return dx_ * (y - y_) - dy_ * (x - x_); }

  std::int64_t x_, y_, dx_, dy_;
};

/// The first pixel that three coordinates span and the one after their last, within `size`.
std::pair<int, int> span_of(float a, float b, float c, int size) {
  const auto held = [size](float at) { return int(std::clamp(at, 0.0F, float(size))); };
  return {held(std::min({a, b, c})), held(std::max({a, b, c}) + 1)};
}

/// How much each corner of a triangle counts at a point within it.
struct Weights {
  float a, b, c;

  auto mean(auto at_a, auto at_b, auto at_c) const { return at_a * a + at_b * b + at_c * c; }
};

/// Three corners, taken clockwise.
class Triangle {
 public:
  Triangle(const Corner& a, const Corner& b, const Corner& c)
      : facing_a_(b, c), facing_b_(c, a), facing_c_(a, b), area_(float(facing_c_.height(c))) {}

  /// Nothing for a pixel that is not the triangle's.
  std::optional<Weights> weights(int x, int y) const {
    const std::int64_t a = facing_a_.height(x, y);
    const std::int64_t b = facing_b_.height(x, y);
    const std::int64_t c = facing_c_.height(x, y);
    if (!facing_a_.admits(a) || !facing_b_.admits(b) || !facing_c_.admits(c)) return std::nullopt;
    return Weights{float(a) / area_, float(b) / area_, float(c) / area_};
  }

 private:
  Side facing_a_, facing_b_, facing_c_;
  float area_;
};

void fill(Image& target, Corner a, Corner b, Corner c, const Image* texture, Mixing mixing) {
  const std::int64_t winding = Side(a, b).height(c);
  if (winding == 0) return;
  if (winding < 0) std::swap(b, c);
  const Triangle triangle(a, b, c);
  const std::array lights{light_of(a.colour), light_of(b.colour), light_of(c.colour)};
  const auto [left, right] = span_of(a.x, b.x, c.x, target.width);
  const auto [top, bottom] = span_of(a.y, b.y, c.y, target.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::optional<Weights> weights = triangle.weights(x, y);
      if (!weights) continue;
      Light drawn = weights->mean(lights[0], lights[1], lights[2]);
      if (texture != nullptr) {
        drawn =
            drawn * sample(*texture, weights->mean(a.u, b.u, c.u), weights->mean(a.v, b.v, c.v));
      }
      Colour& pixel = target.at(x, y);
      pixel = colour_of(mixed(drawn, light_of(pixel), mixing));
    }
  }
}

}  // namespace

std::unique_ptr<Texture> MemoryDevice::create_texture(int width, int height) {
  return std::make_unique<MemoryTexture>(width, height);
}

std::unique_ptr<Texture> MemoryDevice::create_target(int width, int height) {
  return create_texture(width, height);
}

void MemoryDevice::draw_into(Texture* target) {
  target_ = target ? &static_cast<MemoryTexture*>(target)->image : nullptr;
}

void MemoryDevice::draw(std::span<const Corner> corners, const Texture* texture, Mixing mixing) {
  const Image* image = texture ? &static_cast<const MemoryTexture*>(texture)->image : nullptr;
  for (; !corners.empty(); corners = corners.subspan(corners_in_triangle)) {
    fill(target_ ? *target_ : picture_, corners[0], corners[1], corners[2], image, mixing);
  }
}

}  // namespace grimbolt

#include "runtime/platform/memory_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

  Light operator+(Light o) const { return {red + o.red, green + o.green, blue + o.blue, alpha + o.alpha}; }
  Light operator*(Light o) const { return {red * o.red, green * o.green, blue * o.blue, alpha * o.alpha}; }
  Light operator*(float by) const { return *this * Light{by, by, by, by}; }
};

Light light_of(Colour c) { return Light(c.red, c.green, c.blue, c.alpha) * (1.0F / Colour::full); }

Colour colour_of(Light light) {
  const auto channel = [](float share) {
    return static_cast<std::uint8_t>(std::min(share, 1.0F) * Colour::full + 0.5F);
  };
  return {channel(light.red), channel(light.green), channel(light.blue), channel(light.alpha)};
}

Light sample(const Image& image, float u, float v) {
  const float x = std::clamp(u * float(image.width) - 0.5F, 0.0F, float(image.width - 1));
  const float y = std::clamp(v * float(image.height) - 0.5F, 0.0F, float(image.height - 1));
  const int left = int(x);
  const int top = int(y);
  const auto row = [&, right = std::min(left + 1, image.width - 1), share = x - float(left)](int at) {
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
      : x_(on_grid(from.x)), y_(on_grid(from.y)), dx_(on_grid(to.x) - x_), dy_(on_grid(to.y) - y_) {}

  /// Grows with the point's distance to the right of the side.
  std::int64_t height(const Corner& point) const { return at(on_grid(point.x), on_grid(point.y)); }
  std::int64_t height(int x, int y) const { return at(x * grid + grid / 2, y * grid + grid / 2); }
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

void fill(Image& target, Corner a, Corner b, Corner c, const Image* texture, Mixing mixing) {
  if (Side(a, b).height(c) < 0) std::swap(b, c);
  const Side facing_a(b, c), facing_b(c, a), facing_c(a, b);
  const auto area = float(facing_c.height(c));
  if (area == 0) return;

  const Light at_a = light_of(a.colour), at_b = light_of(b.colour), at_c = light_of(c.colour);
  const auto [left, right] = span_of(a.x, b.x, c.x, target.width);
  const auto [top, bottom] = span_of(a.y, b.y, c.y, target.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto ha = facing_a.height(x, y), hb = facing_b.height(x, y), hc = facing_c.height(x, y);
      if (!facing_a.admits(ha) || !facing_b.admits(hb) || !facing_c.admits(hc)) continue;
      const float wa = float(ha) / area, wb = float(hb) / area, wc = float(hc) / area;
      Light drawn = at_a * wa + at_b * wb + at_c * wc;
      if (texture != nullptr) {
        drawn = drawn * sample(*texture, a.u * wa + b.u * wb + c.u * wc, a.v * wa + b.v * wb + c.v * wc);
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
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    fill(target_ ? *target_ : picture_, corners[i], corners[i + 1], corners[i + 2], image, mixing);
  }
}

}  // namespace grimbolt

#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/core/geometry.h"

namespace grimbolt {

/// Where the view lies in a window: in its middle, and as large as fits without being stretched.
class Letterbox {
 public:
  explicit Letterbox(Vec2 window_size)
      : window_size_(window_size),
        scale_(std::min(std::max(window_size.x, 1.0) / view.width(),
                        std::max(window_size.y, 1.0) / view.height())) {}

  Vec2 window_size() const { return window_size_; }
  /// How many of the window's units make one of the view's.
  double scale() const { return scale_; }

  /// In whole units of the window.
  Box area() const {
    const Vec2 size{std::round(view.width() * scale_), std::round(view.height() * scale_)};
    const Vec2 bars = (window_size_ - size) * 0.5;
    return Box{0, 0, size.x, size.y}.moved({std::floor(bars.x), std::floor(bars.y)});
  }

  Vec2 to_view(Vec2 in_window) const {
    return (in_window - Vec2{area().left, area().top}) * (1 / scale_);
  }

 private:
  Vec2 window_size_;
  double scale_;
};

}  // namespace grimbolt

#pragma once

#include <memory>

#include "runtime/graphics/canvas.h"

namespace grimbolt {

/// A render target that is made when it is first needed, and made anew when it has been lost.
class Layer {
 public:
  /// `density` is in pixels to a unit; what is soft needs few.
  explicit Layer(double density = 1) : density_(density) {}

  /// Lets `paint(bool blank)` draw into the layer, then lays it over the view. `blank` tells that
  /// nothing of what was painted earlier is left.
  template <class Paint>
  void show(Canvas& canvas, Blend blend, Paint paint) {
    const bool blank = target_ == nullptr || target_->lost();
    if (blank) target_ = canvas.create_target(density_);
    if (target_ == nullptr) return;
    canvas.draw_into(target_.get());
    paint(blank);
    canvas.draw_into(nullptr);
    canvas.overlay(*target_, blend);
  }

 private:
  double density_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace grimbolt

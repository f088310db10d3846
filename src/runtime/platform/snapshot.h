#pragma once

#include <string>

#include "runtime/platform/device_canvas.h"
#include "runtime/platform/memory_device.h"

namespace grimbolt {

/// A canvas that needs no display, and whose picture can be read or saved. It starts black.
class Snapshot {
 public:
  /// `size` is in view units, and `zoom` the number of pixels to each.
  explicit Snapshot(const std::string& asset_folder, double zoom = 1,
                    Vec2 size = {view.width(), view.height()});

  DeviceCanvas& canvas() { return canvas_; }
  const Image& picture();
  /// Throws a `std::runtime_error` if the file cannot be written.
  void save_png(const std::string& path);

 private:
  MemoryDevice device_;
  DeviceCanvas canvas_;
};

}  // namespace grimbolt

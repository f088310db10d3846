#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/graphics/image.h"

namespace grimbolt {

/// One line of text in white, to be tinted as it is drawn.
struct Lettering {
  Image image;
  Vec2 anchor;       ///< The pixel at the line's start, half-way up its capitals.
  double width = 0;  ///< In pixels, without the outline.
};

/// A face at one size. It measures in view units, so that a text breaks at the same words on every
/// display, and draws at whatever density the display has.
class Font {
 public:
  /// Throws an `AssetError` if the face cannot be read.
  Font(std::string face_path, double size, double outline);
  ~Font();

  /// Whether the face has the shape of every letter of the text, so that none is drawn as a box.
  bool has_every_letter(std::string_view text) const;
  double line_height() const;
  double width(std::string_view line) const;
  /// Breaks at every '\n', and between words where a line would pass a `wrap_width` above 0.
  std::vector<std::string_view> lines(std::string_view text, double wrap_width) const;
  /// With `outlined`, the shape of the outline that goes behind the letters.
  Lettering render(std::string_view line, double density, bool outlined);

 private:
  class Face;

  std::string path_;
  double size_;
  double outline_;
  std::unique_ptr<Face> ruler_;  ///< At a large size, to measure with.
  std::unique_ptr<Face> pen_;    ///< At the size last drawn.
};

}  // namespace grimbolt

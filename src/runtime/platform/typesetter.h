#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "runtime/core/name.h"
#include "runtime/core/name_map.h"
#include "runtime/platform/device.h"
#include "runtime/platform/font.h"

namespace grimbolt {

/// The game's fonts, and the lines that were lately drawn in them, kept as textures. A line that is
/// no longer drawn is forgotten, so a running score does not fill the memory.
class Typesetter {
 public:
  /// A `Lettering` on the device.
  struct Line {
    std::unique_ptr<Texture> texture;  ///< Null if there is nothing to see.
    Vec2 size;
    Vec2 anchor;
    double width = 0;
  };

  /// Throws an `AssetError` if the list of fonts or one of its faces cannot be read.
  Typesetter(Device& device, const std::string& asset_folder);

  /// Throws an `AssetError` for an unknown font.
  Font& font(FontId id);
  /// Good until the picture ends.
  const Line& line(FontId id, std::string_view text, double density, bool outlined);
  /// Forgets the lines that this picture has not shown.
  void end_picture();

 private:
  /// The arguments of `line`.
  using Key = std::tuple<std::uint64_t, double, bool, std::string>;

  Line render(FontId id, std::string_view text, double density, bool outlined);

  Device& device_;
  NameMap<FontId, std::unique_ptr<Font>> fonts_;
  std::map<Key, Line> recent_;
  std::map<Key, Line> ageing_;  ///< Those of the last picture that this one has not asked for yet.
};

}  // namespace grimbolt

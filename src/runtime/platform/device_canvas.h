#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/graphics/canvas.h"
#include "runtime/platform/atlas.h"
#include "runtime/platform/typesetter.h"

namespace grimbolt {

/// The canvas that turns sprites, texts and shapes into triangles for a device. Triangles that
/// share a texture and a blend go to it together, so most of a level is a single call.
class DeviceCanvas final : public Canvas {
 public:
  /// Loads the atlas and the fonts; throws an `AssetError` if it cannot.
  DeviceCanvas(Device& device, std::string asset_folder);

  /// How many pixels make a view unit.
  void set_density(double density) { density_ = density; }
  /// Hands the device what is still waiting; a picture is not whole before this.
  void end_picture();
  /// For when the device has wiped its targets: all that were made so far read as lost.
  void lose_targets() { ++generation_; }
  /// For when the device has wiped all its textures.
  void reload();

  const Atlas& atlas() const { return *atlas_; }
  /// Throws an `AssetError` for an unknown font.
  bool has_every_letter(std::string_view utf8, FontId font) {
    return typesetter_->font(font).has_every_letter(utf8);
  }

  void sprite(SpriteId sprite, const Pose& pose) override;
  void text(std::string_view utf8, Vec2 at, const TextStyle& style) override;
  Vec2 text_size(std::string_view utf8, const TextStyle& style) override;
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c, Blend blend) override;
  std::unique_ptr<RenderTarget> create_target(double density) override;
  void draw_into(RenderTarget* target) override;
  void overlay(const RenderTarget& target, Blend blend) override;

 private:
  class Target;

  double density() const { return target_density_.value_or(density_); }
  void flush();
  void begin_batch(const Texture* texture, Mixing mixing);
  void add_quad(const Affine& place, const Box& source, Colour colour);
  /// Draws a whole texture at once, for it may be gone by the time a batch would end.
  void stamp(const Texture& texture, const Box& pixels, Colour colour, Mixing mixing);
  void draw_line(std::string_view text, Vec2 at, const TextStyle& style, bool outlined);

  Device& device_;
  std::string asset_folder_;
  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<Typesetter> typesetter_;
  double density_ = 1;
  std::optional<double> target_density_;  ///< While drawing into a target.
  int generation_ = 0;

  std::vector<Corner> batch_;
  const Texture* batch_texture_ = nullptr;
  Mixing batch_mixing_ = Mixing::over;
};

}  // namespace grimbolt

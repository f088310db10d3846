#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace grimbolt {

/// What a game draws at one moment, kept as words, frames and colours that a test can ask for.
class Screen final : private Canvas {
 public:
  struct Text {
    std::string words;
    Vec2 at;
    TextStyle style;
  };
  struct Picture {
    SpriteId sprite;
    int frame;
  };

  explicit Screen(const Scene& scene) { scene.draw(*this); }
  explicit Screen(const TestGame& test) : Screen(test.scene()) {}

  const std::vector<Text>& texts() const { return texts_; }
  const std::vector<Picture>& pictures() const { return pictures_; }

  /// Null if those words are not drawn.
  const Text* find(std::string_view words) const {
    const auto found = std::ranges::find(texts_, words, &Text::words);
    return found != texts_.end() ? &*found : nullptr;
  }
  bool shows(std::string_view words) const { return find(words) != nullptr; }
  std::optional<Colour> colour_of(std::string_view words) const {
    return shows(words) ? std::optional(find(words)->style.colour) : std::nullopt;
  }

  /// The text centred on that point; empty if there is none.
  std::string text_at(Vec2 point) const {
    const auto found = std::ranges::find(texts_, point, &Text::at);
    return found != texts_.end() ? found->words : "";
  }

  std::optional<int> frame_of(SpriteId sprite) const {
    const auto found = std::ranges::find(pictures_, sprite, &Picture::sprite);
    return found != pictures_.end() ? std::optional(found->frame) : std::nullopt;
  }

  /// How often that sprite is drawn, also as a particle or as a splat of blood.
  int count(SpriteId sprite) const {
    return static_cast<int>(std::ranges::count(pictures_, sprite, &Picture::sprite));
  }

  /// The colour of the topmost filled rectangle there, the darkness aside.
  Colour fill_at(Vec2 point) const {
    Colour colour = colours::transparent;
    for (const Fill& fill : fills_) {
      if (fill.bounds.contains(point)) colour = fill.colour;
    }
    return colour;
  }

 private:
  struct Fill {
    Box bounds;
    Colour colour;
  };

  /// Keeps nothing, so that every drawing paints its layer in full.
  struct Forgetful final : RenderTarget {
    bool lost() const override { return true; }
  };

  void sprite(SpriteId sprite, const Pose& pose) override {
    pictures_.push_back({sprite, pose.frame});
  }
  void text(std::string_view utf8, Vec2 at, const TextStyle& style) override {
    texts_.push_back({std::string(utf8), at, style});
  }
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c, Blend /*blend*/) override {
    if (in_layer_) return;
    const auto [left, right] = std::minmax({a.at.x, b.at.x, c.at.x});
    const auto [top, bottom] = std::minmax({a.at.y, b.at.y, c.at.y});
    fills_.push_back({{left, top, right, bottom}, a.colour});
  }
  Vec2 text_size(std::string_view /*utf8*/, const TextStyle& /*style*/) override { return {}; }
  std::unique_ptr<RenderTarget> create_target(double /*density*/) override {
    return std::make_unique<Forgetful>();
  }
  void draw_into(RenderTarget* target) override { in_layer_ = target != nullptr; }
  void overlay(const RenderTarget& /*target*/, Blend /*blend*/) override {}

  std::vector<Text> texts_;
  std::vector<Picture> pictures_;
  std::vector<Fill> fills_;
  bool in_layer_ = false;
};

}  // namespace grimbolt

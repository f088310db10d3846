#pragma once

// Checks of how a screen is laid out, made with the real fonts. A test program that includes this
// links `platform`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/platform/snapshot.h"
#include "support/test_game.h"

namespace grimbolt {

/// Draws nothing, and notes what is shown and how much room each text takes.
class ScreenReader final : public Canvas {
 public:
  struct Lettering {
    std::string text;
    Box box;
  };

  explicit ScreenReader(const TestGame& test) { test.game.draw(*this); }

  /// Null if no text reads just so.
  const Lettering* find(std::string_view text) const {
    const auto found = std::ranges::find(texts, text, &Lettering::text);
    return found == texts.end() ? nullptr : &*found;
  }
  bool shows(std::string_view text) const { return find(text) != nullptr; }

  void sprite(SpriteId sprite, const Pose& /*pose*/) override { sprites.push_back(sprite); }
  void text(std::string_view utf8, Vec2 at, const TextStyle& style) override {
    const Vec2 size = text_size(utf8, style);
    const Vec2 to_centre{size.x / 2 * (1 - static_cast<int>(style.align)),
                         size.y / 2 * (1 - static_cast<int>(style.vertical))};
    texts.push_back({std::string(utf8), Box::around(at + to_centre, size)});
  }
  Vec2 text_size(std::string_view utf8, const TextStyle& style) override {
    static Snapshot fonts(BAKED_ASSETS);
    return fonts.canvas().text_size(utf8, style);
  }
  void triangle(const Vertex&, const Vertex&, const Vertex&, Blend) override {}
  std::unique_ptr<RenderTarget> create_target() override { return nullptr; }
  void draw_into(RenderTarget* /*target*/) override {}
  void overlay(const RenderTarget& /*target*/, Blend /*blend*/) override {}

  std::vector<Lettering> texts;
  std::vector<SpriteId> sprites;
};

inline bool encloses(const Box& outer, const Box& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

/// The entities of those kinds are in view, large enough for a finger and clear of each other. Each
/// text is in view, clear of the others, and either wholly on one of those entities or off it.
inline void expect_tidy_screen(const TestGame& test, const std::vector<Kind>& controls) {
  constexpr double finger = 56;
  std::vector<Box> areas;
  for (const Kind kind : controls) {
    for (const Entity& control : test.scene().all(kind)) {
      const Box area = control.tap_area();
      EXPECT_TRUE(encloses(view, area)) << control.type_name();
      EXPECT_GE(std::min(area.width(), area.height()), finger) << control.type_name();
      for (const Box& other : areas) EXPECT_FALSE(area.overlaps(other)) << control.type_name();
      areas.push_back(area);
    }
  }

  const ScreenReader screen(test);
  for (const auto& [text, box] : screen.texts) {
    EXPECT_TRUE(encloses(view, box)) << text;
    for (const Box& area : areas) EXPECT_TRUE(encloses(area, box) || !area.overlaps(box)) << text;
    for (const auto& other : screen.texts) {
      EXPECT_TRUE(&other.box == &box || !other.box.overlaps(box)) << text << " on " << other.text;
    }
  }
}

}  // namespace grimbolt

#pragma once

// Checks of how a screen is laid out, made with the real fonts. A test program that includes this
// links `platform`.

#include <gtest/gtest.h>

#include <vector>

#include "runtime/platform/snapshot.h"
#include "support/screen.h"

namespace grimbolt {

/// The game's fonts, to measure with.
inline DeviceCanvas& fonts() {
  static Snapshot snapshot(BAKED_ASSETS);
  return snapshot.canvas();
}

/// The room that a text takes in the view.
inline Box box_of(const Screen::Text& text) {
  const Vec2 size = fonts().text_size(text.words, text.style);
  const Vec2 to_centre{size.x / 2 * (1 - static_cast<int>(text.style.align)),
                       size.y / 2 * (1 - static_cast<int>(text.style.vertical))};
  return Box::around(text.at + to_centre, size);
}

inline bool encloses(const Box& outer, const Box& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

/// The entities of those kinds are in view, large enough for a finger and clear of each other. Each
/// text is written in letters that its font has, in view, clear of the others, and either wholly on
/// one of those entities or off it.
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

  const Screen screen(test);
  std::vector<Box> written;
  for (const Screen::Text& text : screen.texts()) {
    SCOPED_TRACE(text.words);
    EXPECT_TRUE(fonts().has_every_letter(text.words, text.style.font));
    const Box box = box_of(text);
    EXPECT_TRUE(encloses(view, box));
    for (const Box& area : areas) EXPECT_TRUE(encloses(area, box) || !area.overlaps(box));
    for (const Box& other : written) EXPECT_FALSE(box.overlaps(other));
    written.push_back(box);
  }
}

}  // namespace grimbolt

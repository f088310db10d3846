/*
 * Measures the spoken lines of both languages in the talk strip's own text style and fails for a
 * text wider than the strip's room, naming that text. Lines that share a text are measured once.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hud/talk_strip.h"
#include "runtime/platform/snapshot.h"
#include "support/spoken_lines.h"

namespace grimbolt {
namespace {

TEST(TalkWidth, EveryLineFitsBesideTheFace) {
  std::set<std::string> texts;
  for (const Language language : {Language::english, Language::turkish}) {
    for (const SpokenLine& spoken : every_spoken_line(language)) {
      if (spoken.line != nullptr) texts.insert(spoken.line->text);
    }
  }
  Snapshot snapshot(BAKED_ASSETS);
  for (const std::string& text : texts) {
    EXPECT_LE(snapshot.canvas().text_size(text, TalkStrip::text_style).x, TalkStrip::text_room)
        << text;
  }
}

}  // namespace
}  // namespace grimbolt

/*
 * Raises topics on the hero in a running level and reads the answer off the drawn screen: whether
 * the strip is up, which words it shows and which face goes with them. The lot picks the variant,
 * so tests that need a certain line go through `say`, which repeats the topic until that line
 * shows. The tests then change the hero's life or gear and read the screen again without a step in
 * between, so strip, face and words must follow the state as it is now.
 */
#include <set>

#include <gtest/gtest.h>

#include "hud/talk_strip.h"
#include "support/screen.h"
#include "support/screen_checks.h"
#include "support/spoken_lines.h"

namespace grimbolt {
namespace {

class TalkStripTest : public testing::Test, public TestGame {
 protected:
  TalkStripTest() { open_level(""); }

  bool strip_is_up() const { return Screen(*this).frame_of("spr_player_konus"_sprite).has_value(); }
  std::string words() const { return Screen(*this).text_at({640, 696}); }
  std::optional<Face> face() const {
    // The frame number is taken as the enumerator, so Face must list its values in the order of
    // the sprite's frames.
    const auto frame = Screen(*this).frame_of("spr_player_face"_sprite);
    return frame ? std::optional(static_cast<Face>(*frame)) : std::nullopt;
  }

  /// Raises the topic until the lot falls on that variant, as a hero in `plight` says it.
  void say(Topic topic, int variant, const Plight& plight = {}) {
    // `plight` only picks the text to wait for. The caller has to bring the hero into that state
    // first, or the wanted line may not come up at all.
    const std::string& wanted = talk_lines().find(topic, variant, plight, globals().lang)->text;
    for (int tries = 0; tries < 500; ++tries) {
      hero().say(topic);
      if (words() == wanted) return;
    }
    // FAIL leaves this helper only; the test that called it goes on.
    FAIL() << "he never says: " << wanted;
  }
};

// The lines are never on a screen of the tidy checks, which try each text in its font.
TEST(TalkLines, HaveEveryLetterInTheStripsFont) {
  std::set<std::string> lines;
  for (const Language language : {Language::english, Language::turkish}) {
    for (const SpokenLine& spoken : every_spoken_line(language)) {
      // A spoken line can be null, where a plight leaves him without words for a variant.
      if (spoken.line != nullptr) lines.insert(spoken.line->text);
    }
  }
  for (const std::string& line : lines) {
    EXPECT_TRUE(fonts().has_every_letter(line, TalkStrip::text_style.font)) << line;
  }
}

TEST_F(TalkStripTest, DrawsEveryVariantAndSometimesSilence) {
  std::set<std::string> heard;
  for (int tries = 0; tries < 100; ++tries) {
    hero().say(Topic::tunnel);
    heard.insert(words());
    // A drawn silence takes the strip down as well, it does not leave an empty one.
    ASSERT_EQ(strip_is_up(), !words().empty());
  }
  // Five different lines and the silence, which is heard as an empty string.
  EXPECT_EQ(heard.size(), 6U);
  EXPECT_TRUE(heard.contains(""));
}

TEST_F(TalkStripTest, ShowsALineForItsWholeTimeEvenInPlaceOfAnother) {
  EXPECT_FALSE(strip_is_up());
  say(Topic::helmet, 1);
  step(100);
  say(Topic::uzi, 1);
  // A line stays for 145 steps. On the first line's count, with 100 steps gone, the second would
  // vanish after 45.
  step(144);
  EXPECT_TRUE(strip_is_up());
  step();
  EXPECT_FALSE(strip_is_up());
}

TEST_F(TalkStripTest, FollowsHisWoundsWhileTheLineIsUp) {
  globals().lang = Language::turkish;
  open_level("");
  say(Topic::ak47, 5);
  const std::string boast = words();
  // The rows sit on both sides of each limit: eager from 50, bruised from 40, bloodied from 20,
  // dying below. The last row goes back up to 50, where the first words must return too.
  for (const auto& [life, expected] : {std::pair{49, Face::bruised},
                                       {40, Face::bruised},
                                       {39, Face::bloodied},
                                       {20, Face::bloodied},
                                       {19, Face::dying},
                                       {50, Face::eager}}) {
    degisken().player_life = life;
    EXPECT_EQ(face(), expected) << life;
    EXPECT_EQ(words() == boast, life >= 50) << life;
  }
  degisken().player_life = 0;
  EXPECT_FALSE(strip_is_up());
  EXPECT_FALSE(face());
  EXPECT_EQ(words(), "");
}

TEST_F(TalkStripTest, FollowsHisGearEvenIntoSpeechlessness) {
  say(Topic::electric_floor, 8);
  EXPECT_EQ(face(), Face::wince);
  degisken().swat_kalkan = true;
  EXPECT_EQ(face(), Face::laugh);

  degisken().player_life = 30;
  // Matches the `vest` of the plight that is passed to `say` below.
  degisken().shield = true;
  say(Topic::first_lift_hurt, 2, {.vest = true});
  degisken().kask = true;
  // With the helmet added there are no words for this variant, yet the strip stays up, unlike
  // after a drawn silence. At life 30 the face is the bloodied one.
  EXPECT_EQ(words(), "");
  EXPECT_TRUE(strip_is_up());
  EXPECT_EQ(face(), Face::bloodied);
}

}  // namespace
}  // namespace grimbolt

/*
 * Checks the hero's talk lines in both languages against what each topic, variant and plight
 * should give. Two tests walk the whole list of spoken lines: one settles where a line may be
 * missing and where it needs a face, the other groups the variants that share a wording. The other
 * two look up chosen lines directly, to see that wounds, armour and language change what comes
 * back.
 */
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/spoken_lines.h"

namespace grimbolt {
namespace {

using enum Topic;

// The label is the topic's enum value, a dot and the variant, such as "3.5". The repeats expected
// below are written in these labels, so a topic whose value changes needs its labels changed there
// too.
std::string place_of(const SpokenLine& spoken) {
  return fmt::format("{}.{}", static_cast<int>(spoken.topic), spoken.variant);
}

/// In a lift and hurt, he is lost for words in a few kinds of armour.
bool is_speechless(const SpokenLine& spoken) {
  if (spoken.topic != first_lift_hurt && spoken.topic != second_lift_hurt) return false;
  const Plight& hero = spoken.plight;
  switch (spoken.variant) {
    // The cases split by armour: both pieces, the vest alone, the helmet alone. With neither he
    // has words in every variant.
    case 2: return hero.vest && hero.helmet;
    case 3:
    case 4: return hero.vest && !hero.helmet;
    case 11:
    case 12: return hero.helmet && !hero.vest;
    default: return false;
  }
}

/// For each wording that several variants have: those variants.
std::set<std::set<std::string>> repeats(Language language) {
  // Keyed by wording. The labels are a set, so a variant that says the same in several plights
  // counts once and is no repeat of itself.
  std::map<std::string, std::set<std::string>> places;
  for (const SpokenLine& spoken : every_spoken_line(language)) {
    if (spoken.line != nullptr) places[spoken.line->text].insert(place_of(spoken));
  }
  std::set<std::set<std::string>> repeated;
  for (const auto& [text, variants] : places) {
    if (variants.size() > 1) repeated.insert(variants);
  }
  return repeated;
}

TEST(TalkLines, HaveWordsWhereverTheyAreDueAndAFaceForAHealthyHero) {
  const std::set wounded_anyway{first_lift_dying, first_lift_hurt, second_lift_dying,
                                second_lift_hurt};
  for (const Language language : {Language::english, Language::turkish}) {
    for (const SpokenLine& spoken : every_spoken_line(language)) {
      // Compared both ways: a line missing where he should speak fails, and so does a line where
      // he should be speechless. The null ones must then be skipped, as the checks below read the
      // line.
      ASSERT_EQ(spoken.line == nullptr, is_speechless(spoken)) << place_of(spoken);
      if (spoken.line == nullptr) continue;
      ASSERT_FALSE(spoken.line->text.empty()) << place_of(spoken);
      if (spoken.plight.wounds == Wounds::none && !wounded_anyway.contains(spoken.topic)) {
        ASSERT_TRUE(spoken.line->face) << place_of(spoken);
      }
    }
  }
}

TEST(TalkLines, RepeatNothingButHisPleasForHealth) {
  using Groups = std::set<std::set<std::string>>;
  EXPECT_EQ(repeats(Language::english),
            (Groups{{"3.5", "3.7", "3.9", "9.4", "9.5", "10.3", "10.4", "10.6"},
                    {"12.3", "12.5", "12.8", "12.14", "13.4"},
                    {"13.6", "13.7"},
                    {"14.3", "14.4", "14.13"},
                    {"31.3", "31.4", "31.13"}}));
  // The first group joins the first two of the English list: 8 and 5 variants, 13 in all, share
  // one wording here.
  EXPECT_EQ(repeats(Language::turkish), (Groups{{"3.5", "3.7", "3.9", "9.4", "9.5", "10.3", "10.4",
                                                 "10.6", "12.3", "12.5", "12.8", "12.14", "13.4"},
                                                {"14.3", "14.4", "14.13"},
                                                {"25.4", "25.5"},
                                                {"31.2", "31.14"},
                                                {"31.3", "31.4", "31.13"}}));
}

TEST(TalkLines, FollowHisWoundsAndArmour) {
  struct Case {
    Topic topic;
    int variant;
    std::size_t wordings;
  };
  for (const auto& [topic, variant, wordings] : {Case{deagle, 1, 4},
                                                 {uzi, 5, 2},
                                                 {first_lift_dying, 2, 3},
                                                 {second_lift_dying, 12, 2},
                                                 {electric_floor, 7, 2},
                                                 {electric_floor, 8, 2},
                                                 {mine_blast, 2, 2},
                                                 {sheep_blast, 1, 1}}) {
    std::set<std::string> heard;
    for (const Plight& plight : every_plight()) {
      // The line found is read at once, so each case needs words in every plight. The speechless
      // variants of the two hurt topics cannot stand in this table.
      heard.insert(talk_lines().find(topic, variant, plight, Language::english)->text);
    }
    EXPECT_EQ(heard.size(), wordings) << static_cast<int>(topic) << '.' << variant;
  }
}

TEST(TalkLines, MayCarryAnotherFaceInTurkish) {
  EXPECT_EQ(talk_lines().find(headshot, 7, {}, Language::english)->face, Face::shout);
  EXPECT_EQ(talk_lines().find(headshot, 7, {}, Language::turkish)->face, Face::wry);
}

}  // namespace
}  // namespace grimbolt

#pragma once

#include <vector>

#include "data/talk_lines.h"

namespace grimbolt {

inline const TalkLines& talk_lines() {
  static const TalkLines lines = TalkLines::load(BAKED_ASSETS "/texts/talk");
  return lines;
}

/// One occasion for the hero to speak, and what he says then.
struct SpokenLine {
  Topic topic;
  int variant;
  Plight plight;
  const TalkLine* line;  ///< Null if he has nothing to say.
};

inline std::vector<Plight> every_plight() {
  std::vector<Plight> plights;
  for (const Wounds wounds : {Wounds::none, Wounds::bruised, Wounds::bloodied, Wounds::dying}) {
    for (const bool vest : {false, true}) {
      for (const bool helmet : {false, true}) {
        for (const bool shield : {false, true}) plights.push_back({wounds, vest, helmet, shield});
      }
    }
  }
  return plights;
}

/// Every variant of every topic, in every plight.
inline std::vector<SpokenLine> every_spoken_line(Language language) {
  std::vector<SpokenLine> spoken;
  for (int number = 1; number <= topic_count; ++number) {
    const auto topic = static_cast<Topic>(number);
    for (int variant = 1; variant <= talk_lines().variant_count(topic); ++variant) {
      for (const Plight& plight : every_plight()) {
        spoken.push_back(
            {topic, variant, plight, talk_lines().find(topic, variant, plight, language)});
      }
    }
  }
  return spoken;
}

}  // namespace grimbolt

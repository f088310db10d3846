#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/language.h"
#include "data/talk_topics.h"

namespace grimbolt {

/// The hero's expressions, in the order of the frames of `spr_player_face`. The three wounded ones
/// follow his life; the others come with a line.
enum class Face { shout, wince, laugh, smirk, bruised, bloodied, dying, eager, wry };

/// `yarali`: how badly the hero is hurt.
enum class Wounds { none, bruised, bloodied, dying };

constexpr Wounds wounds_at(double life) {
  constexpr double unhurt_from = 50;
  constexpr double bruised_from = 40;
  constexpr double bloodied_from = 20;
  if (life >= unhurt_from) return Wounds::none;
  if (life >= bruised_from) return Wounds::bruised;
  return life >= bloodied_from ? Wounds::bloodied : Wounds::dying;
}

/// What the wording of a line may depend on.
struct Plight {
  Wounds wounds = Wounds::none;
  bool vest = false;
  bool helmet = false;
  bool riot_shield = false;
};

/// One thing that the hero says, in one language.
struct TalkLine {
  std::string text;
  std::optional<Face> face;
};

/// Everything that the hero can say. A topic has several variants, of which one is drawn by lot;
/// a variant has one line, or a line for each of several plights. See docs/talk.md.
class TalkLines {
 public:
  /// Reads every file in the folder. Throws an `AssetError` unless each topic is there once.
  static TalkLines load(const std::string& folder);

  int variant_count(Topic topic) const;
  /// The line of a variant, counted from 1; null if he has nothing to say in that plight.
  const TalkLine* find(Topic topic, int variant, const Plight& plight, Language language) const;

  /// A line in both languages, and the plights in which it is said.
  struct Case {
    bool (*applies)(const Plight&);
    TalkLine english;
    TalkLine turkish;
  };
  using Variant = std::vector<Case>;

 private:
  std::array<std::vector<Variant>, topic_count> topics_;
};

}  // namespace grimbolt

#pragma once

#include "data/lettering.h"
#include "data/talk_lines.h"
#include "world/level_entity.h"
#include "world/talker.h"

namespace grimbolt {

/// The strip at the foot of the view on which the hero speaks; a part of the score holder. It keeps
/// only which variant of which topic is up: the wording and the face follow his wounds and armour
/// from moment to moment.
class TalkStrip final : public Talker {
 public:
  /// The widest text that fits beside the face.
  static constexpr double text_room = 510;
  static constexpr TextStyle text_style = look::centred("font_bolum"_font, colours::black);

  explicit TalkStrip(LevelEntity& owner)
      : owner_(owner), end_(owner, [this] { konus_ = silent; }) {}

  void say(Topic topic) override;
  void draw(Canvas& canvas) const;

 private:
  static constexpr int silent = 0;

  const LevelEntity& owner_;
  Topic konus3_{};      ///< The topic.
  int konus_ = silent;  ///< Its variant, counted from 1.
  Timer end_;
};

}  // namespace grimbolt

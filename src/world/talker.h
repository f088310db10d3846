#pragma once

#include "data/talk_topics.h"

namespace grimbolt {

/// Whoever shows what the hero says.
class Talker {
 public:
  /// Picks one of the topic's lines, or none, in place of the line that is showing.
  virtual void say(Topic topic) = 0;

 protected:
  ~Talker() = default;
};

}  // namespace grimbolt

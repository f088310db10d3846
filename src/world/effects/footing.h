#pragma once

namespace grimbolt {

/// To the rules, a walker who stops is in frame 0 at once. His footing lets his picture get there
/// by the shorter way round its cycle. Nothing but the drawing reads it.
class Footing {
 public:
  /// He stops in that frame of a cycle of that many.
  void stop(int frame, int frames, long now);

  /// The frame that is seen in that step in place of the given one.
  int applied_to(int frame, long now) const;

 private:
  int frames_ = 1;
  int lead_ = 0;  ///< How far past frame 0 he stopped; negative if short of it.
  long stopped_ = 0;
};

}  // namespace grimbolt

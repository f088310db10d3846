#pragma once

#include "frontend/map/map_start.h"
#include "runtime/scene/entity.h"

namespace grimbolt {

namespace kinds {
inline constexpr Kind map{"map"};  ///< A level button, numbered by its level.
}

/// A level on the map. Once it is unlocked a tap selects it for START, and it throbs for as long as
/// it is the selection. A level that has been completed wears a star.
class LevelButton final : public Entity {
 public:
  LevelButton(int level, MapStart& start) : Entity(kinds::map, level), start_(start) {}

 private:
  void on_create() override;
  void on_step() override { follow_selection(); }
  void on_tap() override;
  void on_release() override;
  void draw(Canvas& canvas) const override;

  bool unlocked() const;
  bool completed() const;
  bool selected() const { return start_.map == number(); }
  void select();
  void follow_selection();

  MapStart& start_;
};

}  // namespace grimbolt

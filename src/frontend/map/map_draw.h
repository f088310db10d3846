#pragma once

#include "frontend/map/map_page.h"
#include "runtime/scene/entity.h"

namespace grimbolt {

inline constexpr Vec2 map_menu_place{112, 678};
inline constexpr Vec2 map_start_place{1148, 678};

/// Writes every text of a map page over its buttons and controls, and shows the potions.
class MapDraw final : public Entity {
 public:
  explicit MapDraw(const MapPage& page) : Entity(Kind("map_draw")), page_(page) {}

 private:
  void draw(Canvas& canvas) const override;
  void draw_level_numbers(Canvas& canvas) const;
  void draw_control_labels(Canvas& canvas) const;

  const MapPage& page_;
};

}  // namespace grimbolt

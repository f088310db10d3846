#pragma once

#include <vector>

#include "frontend/map/map_page.h"
#include "runtime/scene/entity.h"

namespace grimbolt {

/// The picture of a map page, and the road that winds over it through every level's button. The
/// part of the road that the player has travelled is dotted with gold.
class MapLandscape final : public Entity {
 public:
  explicit MapLandscape(const MapPage& page) : Entity(Kind("map_landscape")), page_(page) {}

 private:
  /// The road is a row of overlapping discs.
  struct Slab {
    Vec2 at;
    bool travelled;
  };

  void on_create() override;
  void draw(Canvas& canvas) const override;
  void lay_road();

  const MapPage& page_;
  std::vector<Slab> road_;
};

}  // namespace grimbolt

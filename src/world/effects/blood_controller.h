#pragma once

#include <cstddef>
#include <vector>

#include "runtime/graphics/layer.h"
#include "runtime/scene/entity.h"
#include "world/effects/splat.h"

namespace grimbolt {

/// The blood layer, which exists while the blood option is on. Each splat is painted once into a
/// render target, so a level's blood costs one draw however much of it there is.
class BloodController final : public Entity {
 public:
  static constexpr Kind own_kind{"bloodController"};

  BloodController();

  void paint(const Splat& splat, Vec2 around);

 private:
  struct Mark {
    SpriteId pictures;
    Vec2 at;
    int frame;
  };

  void draw(Canvas& canvas) const override;

  std::vector<Mark> marks_;  ///< All are kept, to be painted again if the target is lost.
  mutable Layer surface_blood_;
  mutable std::size_t painted_ = 0;
};

}  // namespace grimbolt

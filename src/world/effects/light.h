#pragma once

#include "runtime/graphics/layer.h"
#include "runtime/scene/entity.h"

namespace grimbolt {

/// The light layer of high graphics: it darkens the building, but for a cone under each lamp. The
/// layer holds the light and is multiplied onto the scene, which every renderer can do.
class Light final : public Entity {
 public:
  Light();

 private:
  void draw(Canvas& canvas) const override;

  static constexpr double density = 0.5;

  mutable Layer light_{density};
};

}  // namespace grimbolt

#pragma once

#include "world/effects/burst.h"

namespace grimbolt {

/// What tells a grenade from dynamite.
struct ChargeType {
  Kind kind;
  SpriteId sprite;
  BurstType blast;
};

inline constexpr ChargeType grenade{
    .kind = kinds::grenade,
    .sprite = "spr_grenade"_sprite,
    .blast = {.kind = kinds::patlama,
              .sprite = "spr_patlama"_sprite,
              .sound = "snd_bomb_explode"_sound,
              .latch = &Degisken::mayin_zarar},
};

inline constexpr ChargeType dynamite{
    .kind = kinds::dynamite,
    .sprite = "spr_dynamite"_sprite,
    .blast = {.kind = kinds::dynamite_patlama,
              .sprite = "spr_dynamite_patlama"_sprite,
              .sound = "snd_dynamite_explode"_sound},
};

/// A grenade or dynamite that the hero has thrown. It tumbles in an arc the way he faces, comes to
/// rest on the walkway and bursts when its fuse has run out, wherever it is by then.
class Charge final : public LevelEntity {
 public:
  explicit Charge(const ChargeType& type) : LevelEntity(type.kind), type_(type) {}

 private:
  void on_create() override;
  void on_step() override;

  void burst();

  ChargeType type_;
  Timer fuse_{*this, [this] { burst(); }};
};

}  // namespace grimbolt

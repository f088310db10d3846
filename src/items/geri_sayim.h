#pragma once

#include "world/effects/burst.h"

namespace grimbolt {

inline constexpr BurstType geri_sayim_patlama{.kind = kinds::geri_sayim_patlama,
                                              .sprite = "spr_geri_sayim_patlama"_sprite,
                                              .sound = "snd_clock_explode"_sound};

/// A clock bomb, counting down over the head of a marked enemy and then bursting on him. The enemy
/// spawns it, carries it along, and takes it with him if he dies first.
class GeriSayim final : public LevelEntity {
 public:
  GeriSayim() : LevelEntity(kinds::geri_sayim) {}

 private:
  void on_create() override;
  void on_animation_end() override;
};

}  // namespace grimbolt

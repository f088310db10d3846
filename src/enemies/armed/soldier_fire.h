#pragma once

#include "enemies/armed/firearm.h"

namespace grimbolt {

enum class Stance { standing, crouching };

/// The shot that a soldier fires the way he faces, by his weapon, his stance and the light.
Volley gun_enemy(const Enemy& soldier, Weapon weapon, Stance stance);

}  // namespace grimbolt

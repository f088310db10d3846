#pragma once

#include "data/weapons.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// How each weapon sounds, whoever fires it.
inline constexpr PerWeapon<SoundId> shot_sounds{{
    "snd_pistol_shot"_sound,
    "snd_deagle_shot"_sound,
    "snd_shotgun_shot"_sound,
    "snd_shotgun_shot"_sound,
    "snd_uzi_shot"_sound,
    "snd_ak47_shot"_sound,
    "snd_minigun_shot"_sound,
    "snd_sniper"_sound,
    "snd_rocket_launch"_sound,
}};

}  // namespace grimbolt

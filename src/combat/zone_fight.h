#pragma once

namespace grimbolt {

class PlayerBody;

/// One step of the fight in the hero's zone, whichever of the ten it is. He fires whenever his
/// weapon is ready and throws what is readied, until the zone's enemies are gone or he has walked
/// out of it.
void gun_player(PlayerBody& hero);

/// One step of a stab. It deals no damage: each enemy takes its own when it touches him.
void bicaklama(PlayerBody& hero);

}  // namespace grimbolt

#pragma once

namespace grimbolt {

class PlayerBody;

/// One step of the hero's walk. He moves along his floor until something hands him over to another
/// state: a battle zone, a lift, a tunnel, or an enemy within reach of his knife. Where several
/// hold at once, the last of these wins.
void normal(PlayerBody& hero);

}  // namespace grimbolt

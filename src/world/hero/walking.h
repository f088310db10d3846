#pragma once

namespace grimbolt {

class PlayerBody;

/// One step of the hero's walk. He moves along his floor until something hands him over to another
/// state: a tunnel, an enemy within reach of his knife, a lift, or a battle zone. Where several
/// hold at once, the first of these wins.
void normal(PlayerBody& hero);

}  // namespace grimbolt

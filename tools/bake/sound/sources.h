#pragma once

#include "bake/sound/recipe.h"

namespace grimbolt::sound {

/// One strike of a layer's source, as long as the layer, before any filter or envelope.
Signal sound_source(const Layer& layer, const Strike& strike, Dice& dice, Sampler& sampler);

}  // namespace grimbolt::sound

#pragma once

#include <string_view>

#include "bake/sound/recipe.h"

namespace grimbolt::sound {

/// The finished members of a recipe: each starts at once, ends softly and has the recipe's
/// loudness. `name` seeds their noise.
std::vector<Signal> render_effect(std::string_view name, const Recipe& recipe, Sampler& sampler);

}  // namespace grimbolt::sound

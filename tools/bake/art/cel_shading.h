#pragma once

#include "bake/art/svg_file.h"

namespace grimbolt::art {

/// Rewrites a top-level element as plain SVG: every shape of class `cel` gains its shadow, its rim
/// and its line, and one heavy line of ink goes round them all.
void shade_cels(const SvgFile& file, pugi::xml_node part);

}  // namespace grimbolt::art

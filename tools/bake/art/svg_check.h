#pragma once

#include "bake/art/svg_file.h"

namespace grimbolt::art {

/// Fails at an unknown element, a malformed colour or malformed path data. The renderer would pass
/// over each of these in silence, and a piece of the picture would just be missing.
void check_element(const SvgFile& file, pugi::xml_node element);

}  // namespace grimbolt::art

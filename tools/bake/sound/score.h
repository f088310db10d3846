#pragma once

#include <string>

#include "bake/sound/sampler.h"

namespace grimbolt::sound {

/// A score in ABC notation, as a seamless loop in interleaved stereo. It keeps one tempo
/// throughout. `midi_file` is written on the way.
Signal render_score(const std::string& score, const std::string& midi_file, Sampler& sampler);

}  // namespace grimbolt::sound

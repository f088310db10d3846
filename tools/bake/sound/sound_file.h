#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace grimbolt::sound {

/// Mono 16-bit WAV, which the game holds in memory as it is.
void write_effect(const std::string& path, const Signal& mono);
/// Ogg Vorbis, which the game streams.
void write_music(const std::string& path, const Signal& stereo);

/// The contents of a baked file.
struct Recording {
  Signal samples;  ///< Interleaved.
  std::size_t channels = 1;

  double seconds() const { return seconds_of(samples.size() / channels); }
};

Recording read_recording(const std::string& path);

}  // namespace grimbolt::sound

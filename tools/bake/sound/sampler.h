#pragma once

#include <fluidsynth.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bake/sound/samples.h"

namespace grimbolt::sound {

/// An instrument of the sound fonts. Bank 0 is General MIDI, bank 128 its drum kits, and the banks
/// between hold recorded noises.
struct Patch {
  int bank = 0;
  int program = 0;
};

/// The recorded instruments, played by FluidSynth as fast as the processor allows.
class Sampler {
 public:
  Sampler();

  /// One dry note, held for `seconds`.
  Signal note(Patch patch, int key, double seconds);

  /// A performance of a MIDI file.
  struct Performance {
    Signal stereo;           ///< Interleaved. It goes on past the end while the last notes ring.
    std::size_t frames = 0;  ///< Up to the end of the last beat.
  };
  Performance perform(const std::string& midi_file);

 private:
  int channel_for(Patch patch);
  Signal render_stereo(std::size_t frames);

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
  int noises_font_ = 0;
  int instruments_font_ = 0;
  /// A patch's recordings stay unpacked as long as a channel holds it, so each keeps its own.
  /// By bank and program.
  std::map<std::pair<int, int>, int> channels_;
};

}  // namespace grimbolt::sound

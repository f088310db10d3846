/*
 * Prints name, length and peak, the last two to three decimals, for each file of each listed
 * sound, so a sound with three files gives three lines.
 */
#include <fmt/core.h>

#include <filesystem>

#include "bake/sound/sound_file.h"
#include "inspect/commands.h"

namespace grimbolt::inspect {

void sounds(Arguments& arguments) {
  arguments.finish();
  const std::filesystem::path assets = BAKED_ASSETS;
  for (const ListedSound& listed : read_sound_list(sound_list_in(assets))) {
    for (const std::filesystem::path file : listed.files) {
      const sound::Recording recording = sound::read_recording(assets / file);
      fmt::print("{} {:.3f} {:.3f}\n", file.stem().string(), recording.seconds(),
                 sound::peak_of(recording.samples));
    }
  }
}

}  // namespace grimbolt::inspect

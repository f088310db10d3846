/*
 * Reads the baked sound list and its recordings from the assets folder, so that tests can compare
 * what they hear with the source.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include "bake/sound/sound_file.h"
#include "runtime/core/name.h"

namespace grimbolt {

inline std::vector<ListedSound> baked_sounds() {
  return read_sound_list(sound_list_in(BAKED_ASSETS));
}

inline sound::Recording baked_file(const std::string& file) {
  return sound::read_recording(BAKED_ASSETS "/" + file);
}

/// The samples of one member of a sound.
inline sound::Signal baked(SoundId name, std::size_t member = 0) {
  const std::vector<ListedSound> sounds = baked_sounds();
  const auto found = std::ranges::find(sounds, name.text(), &ListedSound::name);
  if (found == sounds.end()) throw std::out_of_range("no such sound");
  // Members count from 0, and one beyond the last throws, as an unknown name does.
  return baked_file(found->files.at(member)).samples;
}

}  // namespace grimbolt

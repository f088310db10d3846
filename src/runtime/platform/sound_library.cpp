/*
 * Reads the baked sound list once and turns each entry into a `Sound` that is looked up by name.
 * Effects are decoded whole into 16-bit mono samples, while music is only opened, to be streamed
 * later. The constructor picks one loader for an entry and runs it over the entry's files; lookups
 * afterwards only read the finished table. A file that cannot be loaded throws, which abandons the
 * whole construction.
 */
#include "runtime/platform/sound_library.h"

#include <SDL_hints.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "runtime/audio/sound_list.h"
#include "runtime/core/asset_error.h"

namespace grimbolt {
namespace {

// SDL2_mixer's own loader would widen the samples to the device's format, four times the size.
std::vector<std::int16_t> load_samples(const std::string& path) {
  // Left to itself, SDL plays what it can of a cut-off file and says nothing.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (SDL_LoadWAV(path.c_str(), &format, &bytes, &size) == nullptr) {
    throw AssetError(path, SDL_GetError());
  }
  // Takes the buffer over before the format check, so that a throw from there on still frees it.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != sample_rate) {
    throw AssetError(path, "is not in the format that the bake writes");
  }
  // SDL gives the size in bytes: 2000 of them make 1000 samples.
  std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
  return samples;
}

void add_member(SoundLibrary::Sound& sound, const std::string& path) {
  const Samples& member = sound.members.emplace_back(
      std::make_shared<const std::vector<std::int16_t>>(load_samples(path)));
  // The longest recording sets the length: members of 0.4 and 0.7 seconds give 0.7.
  sound.seconds = std::max(sound.seconds, static_cast<double>(member->size()) / sample_rate);
}

void open_music(SoundLibrary::Sound& sound, const std::string& path) {
  sound.music.reset(Mix_LoadMUS(path.c_str()));
  if (!sound.music) throw AssetError(path, Mix_GetError());
  sound.seconds = Mix_MusicDuration(sound.music.get());
}

}  // namespace

SoundLibrary::SoundLibrary(const std::string& assets) : list_(sound_list_in(assets)) {
  for (const ListedSound& listed : read_sound_list(list_)) {
    Sound& sound = sounds_[SoundId(listed.name)];
    sound.priority = listed.priority;
    const auto load = listed.is_music ? open_music : add_member;
    // An effect gains a member from each file, whereas each further file of a piece of music would
    // replace the one before.
    for (const std::string& file : listed.files) load(sound, std::filesystem::path(assets) / file);
  }
}

const SoundLibrary::Sound& SoundLibrary::operator[](SoundId name) const {
  const Sound* sound = sounds_.find(name);
  if (sound == nullptr) throw AssetError(list_, "unknown sound `" + std::string(name.text()) + "`");
  return *sound;
}

}  // namespace grimbolt

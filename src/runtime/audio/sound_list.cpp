/*
 * Reads the list of baked sounds, one per line, and writes an entry back in the same form. Words
 * are split at white space, so neither a name nor a file path can hold a space.
 */
#include "runtime/audio/sound_list.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "runtime/core/asset_error.h"

namespace grimbolt {
namespace {

constexpr const char* music_mark = "music";

std::optional<ListedSound> parse(const std::string& line) {
  ListedSound sound;
  std::istringstream words(line);
  std::string role;
  words >> sound.name >> role;
  for (std::string file; words >> file;) sound.files.push_back(file);
  sound.is_music = role == music_mark;
  // A music line skips the number and keeps priority 0. In "step 3 a.wav b.wav" the role gives
  // priority 3, and the two files form a set.
  const bool has_role = sound.is_music || std::istringstream(role) >> sound.priority;
  if (!has_role || sound.files.empty()) return std::nullopt;
  return sound;
}

}  // namespace

std::string ListedSound::line() const {
  std::string text = name + " " + (is_music ? music_mark : std::to_string(priority));
  for (const std::string& file : files) text += " " + file;
  return text;
}

std::vector<ListedSound> read_sound_list(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw AssetError(path, "cannot be read");
  std::vector<ListedSound> sounds;
  int number = 1;
  // Lines count from 1 for the error messages. A blank line does not parse, so it is an error too.
  for (std::string line; std::getline(file, line); ++number) {
    const std::optional<ListedSound> sound = parse(line);
    if (!sound) throw AssetError(path, number, "expected a name, a priority and files: " + line);
    if (std::ranges::count(sounds, sound->name, &ListedSound::name) > 0) {
      throw AssetError(path, number, "`" + sound->name + "` is defined twice");
    }
    sounds.push_back(*sound);
  }
  return sounds;
}

}  // namespace grimbolt

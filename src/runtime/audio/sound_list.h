#pragma once

#include <string>
#include <vector>

namespace grimbolt {

/// Samples a second, of every baked sound and of the mix.
constexpr int sample_rate = 44100;

/// What the bake made of one name: a line of `sounds.txt`, which reads `name priority file...` for
/// an effect and `name music file` for a piece of music.
struct ListedSound {
  std::string name;
  bool is_music = false;
  int priority = 0;
  /// One for each member of a set, relative to the folder of the assets.
  std::vector<std::string> files;

  std::string line() const;
};

/// Throws an `AssetError` if the list is missing or malformed, or holds a name twice.
std::vector<ListedSound> read_sound_list(const std::string& path);

/// The list of every sound in a folder of baked assets.
inline std::string sound_list_in(const std::string& assets) { return assets + "/sounds.txt"; }

}  // namespace grimbolt

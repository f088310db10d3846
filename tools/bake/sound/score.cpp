#include "bake/sound/score.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <regex>

#include "bake/sound/loudness.h"
#include "runtime/core/asset_error.h"

namespace grimbolt::sound {
namespace {

constexpr double music_loudness = -20;

std::string shell_word(const std::string& text) {
  return "'" + std::regex_replace(text, std::regex("'"), R"('\'')") + "'";
}

/// abc2midi reports success whatever it finds, so its complaints are read from what it prints.
void write_midi(const std::string& score, const std::string& midi_file) {
  const std::string command = fmt::format("{} {} -o {} 2>&1", shell_word(ABC2MIDI),
                                          shell_word(score), shell_word(midi_file));
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw AssetError(ABC2MIDI, "cannot be started");
  std::string printed;
  for (std::array<char, BUFSIZ> line; std::fgets(line.data(), line.size(), pipe) != nullptr;) {
    printed += line.data();
  }
  const bool ran = pclose(pipe) == 0;

  const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
  if (std::smatch found; std::regex_search(printed, found, complaint)) {
    throw AssetError(score, std::stoi(found[1]), found.str(2));
  }
  if (!ran) throw AssetError(score, printed);
}

}  // namespace

Signal render_score(const std::string& score, const std::string& midi_file, Sampler& sampler) {
  write_midi(score, midi_file);
  auto [stereo, frames] = sampler.perform(midi_file);

  // What rings on past the last bar is heard under the first, as if the band played on.
  const std::size_t length = stereo_channels * frames;
  for (std::size_t i = length; i < stereo.size(); ++i) stereo[i % length] += stereo[i];
  stereo.resize(length);
  set_loudness(stereo, loudness_of_music, music_loudness);
  return stereo;
}

}  // namespace grimbolt::sound

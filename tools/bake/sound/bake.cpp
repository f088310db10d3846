/*
 * Turns sound sources into audio files, each source in a folder of its own, and writes a list
 * beside them. A score becomes one piece of music, and a recipe file becomes one sound for each
 * entry but the shared timbres. `bake` must have run for every source before `join_lists`, which
 * reads the lists back from those folders and merges them into one.
 */
#include "bake/sound/bake.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "bake/sound/effect.h"
#include "bake/sound/score.h"
#include "bake/sound/sound_file.h"
#include "runtime/core/asset_error.h"

namespace grimbolt::sound {
namespace {

namespace fs = std::filesystem;
using SoundList = std::vector<ListedSound>;

constexpr std::string_view timbres_key = "timbre";

bool is_score(const fs::path& source) { return source.extension() == ".abc"; }

/// Where what is baked from a source goes, within the assets.
fs::path folder_of(const fs::path& source) { return "sounds" / source.stem(); }

// The paths in the list are relative to the assets. A set numbers its files from 1, so two members
// of `hit` become `hit_1.wav` and `hit_2.wav`, while a lone one is `hit.wav`.
ListedSound bake_effect(const std::string& name, const Recipe& recipe, const fs::path& folder,
                        const fs::path& assets, Sampler& sampler) {
  ListedSound sound{.name = name, .priority = recipe.priority};
  const bool is_set = recipe.members.size() > 1;
  for (const Signal& member : render_effect(name, recipe, sampler)) {
    const std::string number = is_set ? fmt::format("_{}", sound.files.size() + 1) : "";
    sound.files.push_back(folder / (name + number + ".wav"));
    write_effect(assets / sound.files.back(), member);
  }
  return sound;
}

SoundList bake_recipes(const fs::path& source, const fs::path& assets) {
  const Node recipes = Node::load(source);
  Sampler sampler;
  SoundList baked;
  for (const auto& [name, node] : recipes.entries()) {
    if (name == timbres_key) continue;
    try {
      const Recipe recipe = read_recipe(node, recipes.find(timbres_key));
      baked.push_back(bake_effect(name, recipe, folder_of(source), assets, sampler));
    } catch (const AssetError& error) {
      // The line may lie in a timbre that many sounds share.
      throw AssetError(error.what(), "in " + name);
    } catch (const std::runtime_error& error) {
      // An error such as `it makes no sound` does not know its place in the file, so the recipe's
      // node reports it.
      node.fail(fmt::format("{}: in {}", error.what(), name));
    }
  }
  return baked;
}

/// A piece of music is named after its file.
SoundList bake_score(const fs::path& source, const fs::path& assets) {
  const std::string name = source.stem();
  const fs::path midi_file = assets / folder_of(source) / (name + ".mid");
  const std::string file = folder_of(source) / (name + ".ogg");
  Sampler sampler;
  write_music(assets / file, render_score(source, midi_file, sampler));
  fs::remove(midi_file);
  return {{.name = name, .is_music = true, .files = {file}}};
}

void write_list(const fs::path& folder, const SoundList& sounds) {
  const std::string path = sound_list_in(folder);
  std::ofstream file(path);
  for (const ListedSound& sound : sounds) file << sound.line() << '\n';
  // Without the flush, a write that fails late would go unnoticed in the destructor.
  if (!file.flush()) throw AssetError(path, "cannot be written");
}

// Loads the recipes again so that the sound's own node can report the problem. For a score, the
// error names just the file.
[[noreturn]] void fail_at(const std::string& source, const std::string& name,
                          const std::string& problem) {
  if (is_score(source)) throw AssetError(source, problem);
  Node::load(source)[name].fail(problem);
}

}  // namespace

void bake(const std::string& source, const std::string& assets) {
  const fs::path folder = assets / folder_of(source);
  // A set that has lost a member would otherwise leave its old file behind.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The baking runs before the list is opened, so a failed bake leaves no list.
  write_list(folder, is_score(source) ? bake_score(source, assets) : bake_recipes(source, assets));
}

void join_lists(const std::vector<std::string>& sources, const std::string& assets) {
  SoundList all;
  std::map<std::string, std::string> source_of;
  for (const std::string& source : sources) {
    for (const ListedSound& sound : read_sound_list(sound_list_in(assets / folder_of(source)))) {
      // `emplace` keeps an earlier entry, so `first` tells which source had the name before.
      const auto [first, is_new] = source_of.emplace(sound.name, source);
      if (!is_new) fail_at(source, sound.name, sound.name + " is also in " + first->second);
      all.push_back(sound);
    }
  }
  write_list(assets, all);
}

}  // namespace grimbolt::sound

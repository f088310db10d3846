// Bakes a file of sound recipes or a score, or joins the lists of what has been baked.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bake/sound/effect.h"
#include "bake/sound/score.h"
#include "bake/sound/sound_file.h"
#include "runtime/core/asset_error.h"

namespace grimbolt::sound {
namespace {

namespace fs = std::filesystem;
using SoundList = std::vector<ListedSound>;

constexpr const char* usage =
    "usage: bake_sound RECIPES.toml|SCORE.abc ASSETS LIST\n"
    "       bake_sound --join ASSETS LIST...\n";
constexpr std::string_view timbres_key = "timbre";

/// Empties the folder for what is baked from `source`, and gives its path from `assets`.
fs::path fresh_folder(const fs::path& source, const fs::path& assets) {
  const fs::path folder = "sounds" / source.stem();
  fs::remove_all(assets / folder);
  fs::create_directories(assets / folder);
  return folder;
}

SoundList bake_recipes(const fs::path& source, const fs::path& assets) {
  const Node recipes = Node::load(source);
  const fs::path folder = fresh_folder(source, assets);
  Sampler sampler;
  SoundList baked;
  for (const auto& [name, node] : recipes.entries()) {
    if (name == timbres_key) continue;
    try {
      const Recipe recipe = read_recipe(node, recipes.find(timbres_key));
      ListedSound& sound =
          baked.emplace_back(ListedSound{.name = name, .priority = recipe.priority});
      for (const Signal& member : render_effect(name, recipe, sampler)) {
        const std::string number =
            recipe.members.size() > 1 ? fmt::format("_{}", sound.files.size() + 1) : "";
        sound.files.push_back(folder / (name + number + ".wav"));
        write_effect(assets / sound.files.back(), member);
      }
    } catch (const AssetError& error) {
      throw std::runtime_error(fmt::format("{} (in `{}`)", error.what(), name));
    } catch (const std::runtime_error& error) {
      node.fail(fmt::format("{} (in `{}`)", error.what(), name));
    }
  }
  return baked;
}

/// A piece of music is named after its file.
SoundList bake_score(const fs::path& source, const fs::path& assets) {
  const std::string name = source.stem();
  const fs::path folder = fresh_folder(source, assets);
  const fs::path midi_file = assets / folder / (name + ".mid");
  const std::string file = folder / (name + ".ogg");
  Sampler sampler;
  write_music(assets / file, render_score(source, midi_file, sampler));
  fs::remove(midi_file);
  return {{.name = name, .is_music = true, .files = {file}}};
}

void write_list(const std::string& path, const SoundList& sounds) {
  std::ofstream file(path);
  for (const ListedSound& sound : sounds) file << sound.line() << '\n';
  if (!file.flush()) throw AssetError(path, "cannot be written");
}

void join(const std::string& assets, std::span<const std::string> lists) {
  SoundList all;
  for (const std::string& list : lists) {
    for (const ListedSound& sound : read_sound_list(list)) all.push_back(sound);
  }
  write_list(sound_list_in(assets), all);
  read_sound_list(sound_list_in(assets));  // Finds a name that two families share.
}

int run(const std::vector<std::string>& arguments) {
  if (arguments.size() >= 2 && arguments[0] == "--join") {
    join(arguments[1], std::span(arguments).subspan(2));
  } else if (arguments.size() == 3) {
    const fs::path source = arguments[0];
    const auto bake = source.extension() == ".abc" ? bake_score : bake_recipes;
    write_list(arguments[2], bake(source, arguments[1]));
  } else {
    fmt::print(stderr, usage);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace grimbolt::sound

int main(int argc, char** argv) {
  try {
    return grimbolt::sound::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

/*
 * Feeds faulty recipes and scores to the sound bake and checks that each is refused with an
 * AssetError that names the file and line. The faults are a bad layer in a recipe, a sound defined
 * in two files, and a bar that does not fill its metre.
 */
#include <gmock/gmock.h>

#include "bake/sound/bake.h"
#include "bake/sound/recipe.h"
#include "bake/sound/score.h"
#include "runtime/core/asset_error.h"
#include "support/scratch_folder.h"

namespace grimbolt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BadSoundSources, AFaultInARecipeIsToldWithItsFileAndLine) {
  const struct {
    std::string layer;
    std::string problem;
  } cases[] = {
      {R"(source = "nosie", seconds = 1)", "unknown word `nosie`"},
      {R"(source = "noise", seconds = 1, lowpas = 500)", "unknown key `lowpas`"},
      {R"(like = "crak")", "unknown timbre `crak`"},
      {R"(source = "noise")", "`seconds` is missing"},
      {R"(source = "noise", seconds = 0)", "is no length"},
      {R"(source = "noise", seconds = 1, at = -1)", "cannot be negative"},
      {R"(source = "sine", seconds = 1, notes = "C4 E")", "`E` lacks its octave"},
  };
  for (const auto& [layer, problem] : cases) {
    const Node recipe =
        Node::parse("priority = 100\nloudness = -20\nlayers = [{" + layer + "}]", "guns.toml");
    EXPECT_THAT([&] { sound::read_recipe(recipe, std::nullopt); },
                ThrowsMessage<AssetError>(HasSubstr("guns.toml:3: " + problem)));
  }
}

TEST(BadSoundSources, ANameThatTwoFilesShareIsToldWithBoth) {
  const ScratchFolder folder;
  const std::string recipe =
      "[snd_hiss]\npriority = 100\nloudness = -20\nlayers = [{ source = 'noise', seconds = 0.1 }]";
  const std::vector sources{folder.write("cats.toml", recipe),
                            folder.write("snakes.toml", "\n" + recipe)};
  // Each file bakes without complaint by itself; the clash shows when the lists are joined.
  for (const std::string& source : sources) sound::bake(source, folder.path());
  EXPECT_THAT([&] { sound::join_lists(sources, folder.path()); },
              ThrowsMessage<AssetError>(sources[1] + ":2: snd_hiss is also in " + sources[0]));
}

TEST(BadSoundSources, ABarOfTheWrongLengthFailsTheBake) {
  const ScratchFolder folder;
  const std::string score =
      folder.write("it's.abc", "X:1\nT:Limp\nM:4/4\nL:1/4\nK:C\nCDEF |\nCDE | CDEF | CDEF |\n");
  sound::Sampler sampler;
  EXPECT_THAT([&] { sound::render_score(score, folder.path() / "limp.mid", sampler); },
              ThrowsMessage<AssetError>(HasSubstr("it's.abc:7: ")));
}

}  // namespace
}  // namespace grimbolt

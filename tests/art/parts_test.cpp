/*
 * Bakes small vector drawings in a scratch studio and inspects the drawn pixels, covering cel
 * shading, gapless edges, rebaking and damaged atlases.
 */
#include "art/studio.h"
#include "bake/art/hex_colour.h"
#include "runtime/core/asset_error.h"

namespace grimbolt {
namespace {

using art::to_hex;

TEST(Parts, ACelGainsInkShadowAndRimAndClipsItsMarks) {
  Studio studio;
  // The first square spans 10 to 30. Left of it, x = 8 is ink; x = 12 lies in the shadow strip 4
  // wide, and y = 12 in the lighter rim. The green square shows at 27 but not at 35, where it has
  // left the first one.
  studio.bake(R"(<g id="p"><g class="cel" data-shadow="4 0" data-rim="0 4">
                   <rect x="10" y="10" width="20" height="20" fill="#646464"/>
                   <rect x="26" y="26" width="20" height="20" fill="#0f0"/></g></g>)",
              "s.part = 'p'");
  const Image picture = studio.draw({});
  EXPECT_EQ(to_hex(picture.at(20, 20)), "#646464");
  EXPECT_EQ(to_hex(picture.at(8, 20)), "#1c1126");
  EXPECT_EQ(to_hex(picture.at(12, 20)), "#4a3f4c");
  EXPECT_GT(picture.at(20, 12).red, 0x80);
  EXPECT_EQ(to_hex(picture.at(27, 27)), "#00ff00");
  EXPECT_EQ(picture.at(35, 35), colours::black);
}

TEST(Parts, ShowNeitherSeamsNorFringesBetweenThePixels) {
  Studio studio;
  // The first sprite sets thirty slivers edge to edge, the second a white disc on white. The
  // fractional place and scale below put their edges between pixels, where a gap or fringe would
  // darken one.
  for (const char* sprite : {"s = { part = 'dot', scale = [1, 30], repeat = 30, step = [2, 0] }",
                             "s = { layers = [{ part = 'dot', scale = 60 }, 'disc'] }"}) {
    studio.bake(std::string(Studio::dot) + R"(<g id="disc"><circle r="15" fill="#fff"/></g>)",
                sprite);
    EXPECT_THAT(studio.draw({.at = {-0.3, 20.2}, .scale = {1.37, 1.37}}).pixels,
                testing::Each(colours::white))
        << sprite;
  }
}

TEST(Parts, AreBakedAgainWhenWhatTheyBorrowChanges) {
  Studio studio;
  // Only the shape's colour changes, two borrowings away from p, so a stale bake would still be
  // red in the second round.
  for (const std::string fill : {"#ff0000", "#0000ff"}) {
    studio.bake(R"(<defs><circle id="shape" r="9" fill=")" + fill + R"("/></defs>
                   <g id="lender"><use href="#shape"/></g> <g id="p"><use href="#lender"/></g>)",
                "s.part = 'p'");
    EXPECT_EQ(to_hex(studio.draw({}).at(2, 2)), fill);
  }
}

TEST(Parts, AnAtlasThatIsCutShortIsRefused) {
  Studio studio;
  studio.bake(Studio::dot, "s.part = 'dot'");
  const std::string atlas = studio.path() + "/atlas.bin";
  // Losing just the last byte leaves the beginning of the file intact.
  std::filesystem::resize_file(atlas, std::filesystem::file_size(atlas) - 1);
  EXPECT_THROW(studio.draw({}), AssetError);
}

}  // namespace
}  // namespace grimbolt

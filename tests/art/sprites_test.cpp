/*
 * Bakes sprite descriptions and checks where their dots land, and which frames and masks the
 * sprite book lists. Each layout is compared with places worked out by hand.
 */
#include "art/studio.h"

namespace grimbolt {
namespace {

// Pointwise hands over pairs of actual and expected; the tolerance absorbs rounding in turns and
// curves.
MATCHER(IsNear, "") { return length(std::get<0>(arg) - std::get<1>(arg)) < 0.01; }

TEST(Sprites, PlaceTheirPartsAsWritten) {
  // In the first case the scale makes [3, 0] into [6, 0], the turn makes that [0, 6], and the
  // layer's own place gives [10, 6]. The looping track reads frame 1 as 9, three quarters of the
  // way from 8 at frame 6 back to 0 at frame 10, hence 2. The clipped dot keeps x from 4 to 10 and
  // y from -10 to 0, so its centre is [7, -5]. A limb of 5 and 5 reaching 8 bends 3 sideways at
  // its middle.
  const struct {
    const char* layers;
    int frame;
    std::vector<Vec2> places;
  } cases[] = {
      {"{ at = [10, 0], turn = 90, scale = 2, layers = [{ part = 'dot', at = [3, 0] }] }",
       0,
       {{10, 6}}},
      {"{ part = 'dot', pivot = [4, 0], turn = 90 }", 0, {{0, -4}}},
      {"{ part = 'dot', at = { 2 = [0, 0], 6 = [8, 4] } }", 3, {{2, 1}}},
      {"{ part = 'dot', at = [{ 0 = 0, 4-in = 8 }, { 0 = 5, 1 = 7 }] }", 2, {{2, 7}}},
      {"{ part = 'dot', at = [{ 2 = 0, 6 = 8, loop = true }, 0] }", 1, {{2, 0}}},
      {"{ part = 'dot', at = [{ 0 = 0, 1 = 1, 5 = 5, 7 = 7, ease = 'spline' }, 0] }", 2, {{2, 0}}},
      {"{ part = 'dot', at = ['1 + 2 * -frame % 5', '4 * sin(360 * frame / frames)'] }",
       2,
       {{2, 4}}},
      {"{ part = 'dot', show = [1, 2] }, { part = 'dot', at = 1, show = [3, 4] }", 2, {{0, 0}}},
      {"{ part = 'dot', repeat = 3, step = [5, 0], at = [0, 'i * i'] }",
       0,
       {{0, 0}, {5, 1}, {10, 4}}},
      {"{ part = 'dot', scale = [-10, 10], clip = [4, -20, 20, 0] }", 0, {{7, -5}}},
      {"{ sprite = 'slide' }, { sprite = 'slide', frame = 1 }", 5, {{2, 0}, {1, 0}}},
      {"{ use = 'mark' }, { with.x = 7, layers = [{ use = 'mark', with.x = 'x + 1' }] }",
       0,
       {{3, 0}, {8, 0}}},
      {"{ limb = [5, 5], at = [1, 0], reach = [1, 8], lower = 'dot', end = 'dot' }",
       0,
       {{-2, 4}, {1, 8}}},
      {"{ limb = [5, 5], reach = [0, 8], knee = true, lower = 'dot' }", 0, {{3, 4}}},
      {"{ limb = [5, 3], reach = [50, 0], end = 'dot' }", 0, {{8, 0}}},
  };
  Studio studio;
  for (const auto& [layers, frame, places] : cases) {
    studio.bake(Studio::dot, std::string(R"(
      template.mark = { part = 'dot', at = ['x', 0], defaults.x = 3 }
      slide = { part = 'dot', frames = 3, at = ['frame', 0] }
      s = { frames = 8, layers = [)") +
                                 layers + "] }");
    EXPECT_THAT(studio.places(frame), testing::Pointwise(IsNear(), places)) << layers;
  }
}

TEST(Sprites, AreListedWithTheirFramesAndMasks) {
  Studio studio;
  // A sprite without a mask gets the box round its drawing in all frames: dots of radius 1 at 0
  // and 10 span -1 to 11.
  studio.bake(Studio::dot, R"(
    bare = { frames = 8, mask = { front = 35, back = 16, up = 20, down = 10 } }
    moving = { frames = 2, part = 'dot', at = ['frame * 10', 0] }
    template.box = { frames = '$length', mask = { width = 'size * 2', height = 4 } }
    variants.kinds = { short.length = 2, long.length = 9 }
    family = { name = '${kind}_${size}', use = 'box', each.kind = 'kinds', each.size = [1, 3] })");
  const SpriteBook book = studio.book();
  // Two kinds times two sizes make four, plus bare and moving; the template is not listed.
  EXPECT_EQ(book.all().size(), 6U);
  EXPECT_EQ(book[SpriteId("bare")].mask, (Box{-16, -20, 35, 10}));
  EXPECT_EQ(book[SpriteId("moving")].mask, (Box{-1, -1, 11, 1}));
  EXPECT_EQ(book[SpriteId("long_3")].mask, (Box{-3, -2, 3, 2}));
  EXPECT_EQ(book[SpriteId("long_3")].frames, 9);
}

}  // namespace
}  // namespace grimbolt

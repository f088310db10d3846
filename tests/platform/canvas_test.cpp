/*
 * Draws small pictures and compares single pixels or the extent of lit text with values worked out
 * by hand. One table of blend cases runs on the in-memory canvas and on SDL's software renderer,
 * so both have to agree on each mode. The other tests cover targets, the loss of targets on a
 * reload, and how text is centred, wrapped and checked for letters.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "runtime/graphics/shapes.h"
#include "runtime/platform/sdl_device.h"
#include "runtime/platform/snapshot.h"

namespace grimbolt {
namespace {

// Allows 3 steps of rounding in each channel and leaves alpha out. The plus signs turn the
// channels into ints, so they print as numbers and not as characters.
MATCHER_P(IsCloseTo, wanted, "") {
  *result_listener << +arg.red << " " << +arg.green << " " << +arg.blue;
  return std::max({std::abs(arg.red - wanted.red), std::abs(arg.green - wanted.green),
                   std::abs(arg.blue - wanted.blue)}) <= 3;
}

constexpr Colour ground{200, 100, 40};
constexpr Colour grey{128, 128, 128};
constexpr Box patch{0, 0, 16, 16};

struct BlendCase {
  const char* name;
  void (*draw)(Canvas&);
  Colour result;
};

// The results follow from the ground colour 200, 100, 40. Adding 128 to 200 stops at 255. Screen
// gives 255 - 55 * 127 / 255, about 228. Multiplying by half-faded grey scales by about 0.75, to
// 150. Opaque takes the grey as it is, whatever its alpha, and a new target changes nothing
// because it starts out clear.
constexpr BlendCase blend_cases[] = {
    {"normal",
     [](Canvas& c) { fill_rectangle(c, patch, colours::black.faded(0.5)); },
     {100, 50, 20}},
    {"opaque", [](Canvas& c) { fill_rectangle(c, patch, grey.faded(0.1), Blend::opaque); }, grey},
    {"add", [](Canvas& c) { fill_rectangle(c, patch, grey, Blend::add); }, {255, 228, 168}},
    {"screen", [](Canvas& c) { fill_rectangle(c, patch, grey, Blend::screen); }, {228, 178, 148}},
    {"multiply",
     [](Canvas& c) { fill_rectangle(c, patch, grey.faded(0.5), Blend::multiply); },
     {150, 75, 30}},
    {"a new target", [](Canvas& c) { c.overlay(*c.create_target(1), Blend::normal); }, ground},
    {"a layer of light",
     [](Canvas& c) {
       const auto light = c.create_target(1);
       c.draw_into(light.get());
       fill_rectangle(c, patch, grey, Blend::opaque);
       // Grey screened on grey is about 192, and multiplying 200 by 192 / 255 gives 150, so the
       // layer must have blended within itself first.
       fill_rectangle(c, patch, grey, Blend::screen);
       // Back to the picture before the overlay, which would otherwise draw the target into
       // itself.
       c.draw_into(nullptr);
       c.overlay(*light, Blend::multiply);
     },
     {150, 75, 30}},
};

void check_blends(DeviceCanvas& canvas, const auto& pixel) {
  for (const BlendCase& blend : blend_cases) {
    // Painted afresh, so no case builds on the result of the one before.
    fill_rectangle(canvas, patch, ground);
    blend.draw(canvas);
    // The picture has to be finished before its pixel is read.
    canvas.end_picture();
    EXPECT_THAT(pixel(), IsCloseTo(blend.result)) << blend.name;
  }
}

TEST(Canvas, BlendsInMemory) {
  Snapshot shot(BAKED_ASSETS, 1, {16, 16});
  check_blends(shot.canvas(), [&] { return shot.picture().at(8, 8); });
}

TEST(Canvas, BlendsTheSameOnTheSoftwareRenderer) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  // Declared after the surface and so destroyed before it, as the renderer draws into that
  // surface.
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  SdlDevice device(renderer.get());
  DeviceCanvas canvas(device, BAKED_ASSETS);
  check_blends(canvas, [&] {
    Colour pixel;
    const SDL_Rect at{8, 8, 1, 1};
    // This format has the bytes in the order red, green, blue, alpha on any machine, which is how
    // they are written into Colour.
    SDL_RenderReadPixels(renderer.get(), &at, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return pixel;
  });
}

TEST(Canvas, WhatIsHalfClearLooksTheSameThroughATarget) {
  Snapshot shot(BAKED_ASSETS, 1, {16, 16});
  const auto target = shot.canvas().create_target(1);
  shot.canvas().draw_into(target.get());
  fill_rectangle(shot.canvas(), patch, colours::white.faded(0.5));
  shot.canvas().draw_into(nullptr);
  shot.canvas().overlay(*target, Blend::normal);
  // Half-clear white on black is 128. If its alpha were applied both in the target and in the
  // overlay, it would come out near 64.
  EXPECT_THAT(shot.picture().at(8, 8), IsCloseTo(grey));
}

TEST(Canvas, OnlyTargetsFromBeforeAResetAreLost) {
  Snapshot shot(BAKED_ASSETS, 1, {1, 1});
  const auto before = shot.canvas().create_target(1);
  shot.canvas().reload();
  EXPECT_TRUE(before->lost());
  EXPECT_FALSE(shot.canvas().create_target(1)->lost());
}

/// In view units.
Box lit_area(Snapshot& shot, std::string_view text, const TextStyle& style) {
  fill_rectangle(shot.canvas(), view, colours::black);
  shot.canvas().text(text, {200, 100}, style);
  const Image& picture = shot.picture();
  // Pixels per view unit: 2.5 for a picture 1000 wide.
  const double density = picture.width / 400.0;
  // Starts inside out, so that the first lit pixel sets all four sides. If nothing is lit it stays
  // that way.
  Box area{400, 200, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Only pixels brighter than half count, which settles the soft edges of the letters. The
      // half added takes the middle of the pixel before it is scaled back to view units.
      if (picture.at(x, y).red > 128)
        area = area.joined(Box::around(Vec2{x + 0.5, y + 0.5} * (1 / density), {}));
    }
  }
  return area;
}

TEST(Text, IsCentredOnItsCapitalsAtAnyDensityWithItsOutlineEvenlyRoundIt) {
  for (const double density : {1.0, 2.5}) {
    Snapshot shot(BAKED_ASSETS, density, {400, 200});
    for (const FontId font : {"font_menu"_font, "font_bolum"_font}) {
      TextStyle style{.font = font, .align = Align::centre, .vertical = VerticalAlign::middle};
      const Box plain = lit_area(shot, "HIGH", style);
      EXPECT_LT(length(plain.centre() - Vec2{200, 100}), 1.5);
      // The dot and the breve rise above the capitals. If they took part in the centring, the
      // whole word would sit lower.
      EXPECT_NEAR(lit_area(shot, "HİĞH", style).bottom, plain.bottom, 0.5);
      style.outline = colours::white;
      const Box outlined = lit_area(shot, "HIGH", style);
      // The outline must add height, but on both sides alike, so the centre stays within 1.
      EXPECT_GT(outlined.height(), plain.height() + 2);
      EXPECT_LT(length(outlined.centre() - plain.centre()), 1);
    }
  }
}

TEST(Text, WrapsBetweenWords) {
  const Font font(BAKED_ASSETS "/fonts/RobotoCondensed-Bold.ttf", 20, 1);
  // The width has room for two words and not for the third. The empty line between the breaks is
  // kept, and the long word goes over the width on a line of its own, since its hyphens are no
  // place to break.
  EXPECT_THAT(font.lines("one two three\n\nunbreakable-and-long end", font.width("one two") + 1),
              testing::ElementsAre("one two", "three", "", "unbreakable-and-long", "end"));
}

TEST(Text, KnowsWhichLettersAFaceLacks) {
  const Font spartan(BAKED_ASSETS "/fonts/LeagueSpartan-Black.otf", 20, 1);
  const Font roboto(BAKED_ASSETS "/fonts/RobotoCondensed-Bold.ttf", 20, 1);
  for (const Font* font : {&spartan, &roboto}) {
    // The line break in the text does not count as a missing letter.
    EXPECT_TRUE(font->has_every_letter("ÇÖL KARTALI\nKESKİN NİŞAN ığüş"));
    EXPECT_FALSE(font->has_every_letter("NO\xff"));  // Not UTF-8.
  }
  // The same text gets a different answer from each face, so the check really looks into the font.
  EXPECT_FALSE(spartan.has_every_letter("ΩMEGA"));
  EXPECT_TRUE(roboto.has_every_letter("ΩMEGA"));
}

}  // namespace
}  // namespace grimbolt

/*
 * Feeds broken art sources to the baker and a small source tree to the name check, and compares
 * the complaints with the expected file, line and name. Both work on files in scratch folders, so
 * no real asset is touched.
 */
#include "art/studio.h"
#include "check_names/name_check.h"
#include "runtime/core/asset_error.h"

namespace grimbolt {
namespace {

using testing::EndsWith;

TEST(BadArt, IsReportedWithItsFileLineAndName) {
  // A case spoils one source and leaves the other at its default, so the error can only come from
  // the spoilt one. Lines in parts.svg count one more than in the string, as a lone first line is
  // reported as 2; those in sprites.toml match the string. A fault of a whole sprite, such as
  // containing itself, is reported at its heading.
  const struct {
    const char* parts = Studio::dot;
    const char* sprites = "";
    const char* message;
  } cases[] = {
      {.parts = "<g id='a'>\n<path></g>", .message = "parts.svg:3: "},
      {.parts = "<g id='a'/>", .message = "parts.svg:2: a: draws nothing"},
      {.parts = "<g id='a'/>\n<g id='a'/>", .message = "parts.svg:3: a: the id a is used twice"},
      {.parts = "<g id='a'>\n<use href='#b'/></g>",
       .message = "parts.svg:3: a: this file has no #b"},
      {.parts = "<g id='a'>\n<circle class='cel' r='4'/></g>",
       .message = "parts.svg:3: a: a cel needs a fill"},
      {.parts = "<g id='a'><circle r='9000'/></g>", .message = "parts.svg:2: a: is too large"},
      {.parts = "<g id='a'>\n<cirle r='4'/></g>",
       .message = "parts.svg:3: a: unknown element <cirle>"},
      {.parts = "<g id='a'>\n<rect fill='#12345'/></g>",
       .message = "parts.svg:3: a: #12345 is neither"},
      {.parts = "<g id='a'>\n<path d='M0-1.5.5,2 a1 1 0 011 1 Q1,2 3 Z'/></g>",
       .message = "parts.svg:3: a: cannot read the path at 'Q1,2 3 Z'"},
      {.sprites = "[s]\npart = 'dog'", .message = "sprites.toml:2: unknown part dog: in s"},
      {.sprites = "[s]\nsprite = 't'", .message = "sprites.toml:2: unknown sprite t"},
      {.sprites = "[s]\nuse = 't'", .message = "sprites.toml:2: unknown template t"},
      {.sprites = "[s]\ntrun = 3", .message = "sprites.toml:2: unknown key trun"},
      {.sprites = "[s]\nturn = 'lift'", .message = "sprites.toml:2: unknown parameter lift"},
      {.sprites = "[s]\nturn = '1 / frame'", .message = "sprites.toml:2: in \"1 / frame\""},
      {.sprites = "[s]\nturn = { 0 = 1, 2-oot = 3 }",
       .message = "sprites.toml:2: unknown ease oot"},
      {.sprites = "[s]\nframes = 0", .message = "sprites.toml:2: frames must be"},
      {.sprites = "[s]\nsprite = 's'", .message = "sprites.toml:1: this layer contains itself"},
      {.sprites = "[s]\n[t]\nname = 's'", .message = "sprites.toml:2: s is declared twice"},
  };
  for (const auto& bad : cases) {
    // The bake runs inside a lambda so that the matcher can catch what it throws. Messages are
    // matched in part, since several are given here only by their beginning.
    EXPECT_THAT([&] { Studio().bake(bad.parts, bad.sprites); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(bad.message)));
  }
}

TEST(NameCheck, FindsEachLiteralThatNamesNothing) {
  const ScratchFolder folder;
  folder.write("sprites.txt", "spr_dog 8 0 0 0 0\n");
  folder.write("sounds.txt", "snd_bark 0.5\n");
  folder.write("fonts.toml", "font_big = {}");
  folder.write("texts/menu.toml", "hello = {}");
  folder.write("src/dog.cpp",
               R"(f("spr_dog"_sprite, "snd_bark"_sound, "font_big"_font, "hello"_text);
                                 f("spr_dog"_sprite, "spr_cat"_sprite, "spr_dog"_sound);
                                 auto operator""_text();)");
  EXPECT_THAT(unknown_names(folder.path() / "src", folder.path()),
              testing::UnorderedElementsAre(EndsWith("dog.cpp:2: unknown sprite spr_cat"),
                                            EndsWith("dog.cpp:2: unknown sound spr_dog")));
}

}  // namespace
}  // namespace grimbolt

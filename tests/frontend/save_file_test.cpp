/*
 * Checks how the save file is written, read back and rescued when damaged, all against storage
 * held in memory. One SaveFile works on the fixture's globals and does the saving, while reading
 * back goes through new objects, so only what reached the storage counts. Saving a part of the
 * state reads the file, changes its own keys and writes the whole back. That is why the tests mix
 * several saves and then look at what the others left.
 */
#include "frontend/progress/save_file.h"

#include <gmock/gmock.h>

#include "runtime/core/strings.h"
#include "runtime/services/offline_services.h"

namespace grimbolt {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

/// The sections of a file and the names of its keys, in order.
std::vector<std::string> names_in(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string_view line : string_split('\n', text)) {
    // Without an equals sign the whole line is taken, so a section heading, a comment or a stray
    // word counts as a name too.
    if (!line.empty()) names.emplace_back(line.substr(0, line.find('=')));
  }
  return names;
}

/// Ends the text with a comment that makes it so long.
std::string padded(std::string text, std::size_t size) {
  // The two characters taken off are the semicolon and the line break. The text must be at least
  // that much shorter than the size, or the unsigned subtraction wraps round.
  return text + ";" + std::string(size - text.size() - 2, '.') + "\n";
}

struct SaveFileTest : testing::Test {
  std::string contents() const { return storage.read(save_file_name).value_or(""); }
  /// Whole, however long.
  std::optional<std::string> held(std::string_view name) const {
    // Looks into the map itself instead of calling read, so the copy of an overlong file can be
    // compared byte for byte.
    const auto file = storage.files.find(name);
    return file == storage.files.end() ? std::nullopt : std::optional(file->second);
  }
  // The nickname has a loading call of its own, so both are needed for a full comparison. Loading
  // may also rewrite the storage, as it does for a missing or damaged file.
  Globals reloaded() {
    Globals fresh;
    SaveFile(storage, fresh).load();
    SaveFile(storage, fresh).load_nickname();
    return fresh;
  }

  static std::string first_run_file() {
    MemoryStorage empty;
    Globals loaded;
    SaveFile(empty, loaded).load();
    // Reading the value straight away relies on load having written the file for the empty
    // storage.
    return *empty.read(save_file_name);
  }

  MemoryStorage storage;
  Globals globals;
  // Declared last because it is built from the two members above. Tests change globals directly
  // and the next save picks the values up.
  SaveFile save{storage, globals};
};

TEST_F(SaveFileTest, IsCreatedOnTheFirstRun) {
  // A value from before the load must give way to the default, even though there is no file to
  // take one from.
  globals.level = 40;
  save.load();

  EXPECT_EQ(globals, Globals{});
  EXPECT_EQ(
      contents(),
      "[Options]\nLanguage=0\nIksir=5\nMusic=1\nSound=1\nGraphics=0\nBlood=0\nLevel=0\n\n\n"
      "[Time]\nMinutes=5\nSeconds=59\nYil=2017\nAy=3\nGun=17\nSaat=11\nDakika=59\nSaniye=59\n");
  EXPECT_FALSE(storage.exists(damaged_save_file_name));
}

TEST_F(SaveFileTest, KeepsEveryChangeAndTheKeysThatItDoesNotKnow) {
  // None of the game's own keys are present, so each save must add its key without disturbing the
  // comments, the unknown key or the unknown section.
  storage.write(save_file_name,
                "; mine\n[Options]\nVolume=7\n[Extra]\nHat=red\n\n; last words\n# and more\n");
  for (const Option option : {Option::turkish, Option::high_graphics, Option::blood}) {
    save.set_option(option, true);
  }
  save.set_option(Option::music, false);
  save.set_level(42);
  globals.iksir = 2;
  globals.minutes = 3;
  // The fraction is dropped in the file: 25.7 comes back as 25.
  globals.seconds = 25.7;
  globals.name = "Çağrı #1";
  const DateTime now{.year = 2031, .month = 12, .day = 30, .hour = 23, .minute = 8, .second = 9};
  save.save_potions(now);
  save.save_nickname();

  EXPECT_EQ(reloaded(), (Globals{.lang = Language::turkish,
                                 .music = false,
                                 .graphics = Graphics::high,
                                 .blood = true,
                                 .level = 42,
                                 .iksir = 2,
                                 .minutes = 3,
                                 .seconds = 25,
                                 .name = "Çağrı #1"}));
  // load hands back the moment of the last potion save, from which the time away can be worked
  // out.
  EXPECT_EQ(save.load(), now);
  for (const char* kept : {"; mine", "Volume=7", "[Extra]\nHat=red", "; last words\n# and more"}) {
    EXPECT_THAT(contents(), HasSubstr(kept));
  }
}

TEST_F(SaveFileTest, SalvagesWhatIsSoundAndSetsADamagedFileAside) {
  struct Case {
    // The file as found, the globals expected from it, and whether it counts as damaged. A damaged
    // file must be copied aside unchanged.
    std::string file;
    Globals loaded;
    bool damaged = true;
  };
  // Level and Iksir above their range are cut to the highest value, so 101 becomes 100 and 6
  // becomes 5. A negative or unreadable number falls back to the default, as does a Minutes of 6.
  // One bad value does not cost its neighbours: Seconds=12 survives beside it. Up to 64 KiB a file
  // is read; one byte more and none of it is.
  const Case cases[] = {
      {.file = "", .damaged = false},
      {.file = "[Options]\nLevel=30", .loaded = {.level = 30}, .damaged = false},
      {.file = "\xEF\xBB\xBF[Options]\r\n Level = \"30.000000\" \r\n",
       .loaded = {.level = 30},
       .damaged = false},
      {.file = "[Options]\nLevel=101\nIksir=6", .loaded = {.level = 100, .iksir = 5}},
      {.file = "[Options]\nLevel=99999999999999999999", .loaded = {.level = 100}},
      {.file = "[Options]\nLevel=-1\nIksir=2", .loaded = {.iksir = 2}},
      {.file = "[Options]\nLevel=7\nIksir=-3", .loaded = {.level = 7}},
      {.file = "[Options]\nLevel=12abc\nBlood=1", .loaded = {.blood = true}},
      {.file = "[Options]\nLevel=nan\nIksir=inf\nMusic="},
      {.file = "[Options]\nLanguage=2\nSound=7\nLevel=9", .loaded = {.level = 9}},
      {.file = "[Time]\nMinutes=6\nSeconds=12\nAy=13", .loaded = {.seconds = 12}},
      {.file = "[Options]\nLevel=55\nIks", .loaded = {.level = 55}},
      {.file = "[Options]\nBlood=1\0\0\0Level=55\n"s, .loaded = {.blood = true, .level = 55}},
      {.file = "[Tim\nYil=2030\n[Options]\nLevel=55", .loaded = {.level = 55}},
      {.file = "\x89\xFF\x01 [[[ \n\x02"},
      // A mark of the text's encoding means nothing but at its very start.
      {.file = "\n\xEF\xBB\xBF=1\n[Options]\nLevel=30", .loaded = {.level = 30}},
      {.file = "\n \xEF\xBB\xBFHat=1\n[Options]\nLevel=30",
       .loaded = {.level = 30},
       .damaged = false},
      // Not text; what the game reads of it is kept, and nothing else.
      {.file = "[Options]\nLevel=30\nNickName=Ad\xFF"
               "a\n[Noise]\n\xC3=1\n",
       .loaded = {.level = 30, .name = "Ada"}},
      // Too long to be the game's own, however sound: nothing is read from it.
      {.file = padded("[Options]\nLevel=30\n", 64 * 1024),
       .loaded = {.level = 30},
       .damaged = false},
      {.file = padded("[Options]\nLevel=30\n", 64 * 1024 + 1)},
      {.file = "[Options]\nLevel=30\n" + std::string(70 * 1024, '=')},
  };
  // The keys and headings a repaired file may contain: those of a first run and the nickname,
  // which a first run does not write.
  std::vector<std::string> known = names_in(first_run_file());
  known.emplace_back("NickName");
  for (const auto& [file, loaded, damaged] : cases) {
    SCOPED_TRACE(testing::PrintToString(file.substr(0, 100)));
    // Also removes the copy set aside by the previous case, which would otherwise be taken for
    // this one's.
    storage.files.clear();
    storage.write(save_file_name, file);

    // This load does the repair, so it has to come before the contents are checked.
    EXPECT_EQ(reloaded(), loaded);
    if (damaged) {
      EXPECT_THAT(names_in(contents()), testing::IsSubsetOf(known));
    }
    // Later saves must leave the copy as it is.
    save.save_potions({.year = 2030});
    EXPECT_EQ(reloaded().level, loaded.level);
    // The copy must hold the original bytes, not the repaired text, and a sound file must leave no
    // copy at all.
    EXPECT_EQ(held(damaged_save_file_name), damaged ? std::optional(file) : std::nullopt);
  }
}

TEST_F(SaveFileTest, KeepsANicknameAsItWasTypedButTakesNoLinesFromIt) {
  // In the first name the line breaks turn into spaces and the cut comes after sixteen characters,
  // in the middle of the bracket. Quotes, outer spaces and signs with a meaning in the file must
  // survive.
  const std::pair<std::string, std::string> cases[] = {
      // Read back as the box would take it: sixteen characters without controls.
      {"x\nLevel=100\r[Time]\0y"s, "x Level=100 [Tim"},
      {"\u202Eevil\u2069", "evil"},
      {R"("Bob")", R"("Bob")"},
      {R"(""")", R"(""")"},
      {" Bob ", " Bob "},
      {"=;#[x]", "=;#[x]"},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    save.set_level(3);
    globals.name = typed;
    save.save_nickname();
    // Every later save reads the file and writes it back.
    save.save_potions({.year = 2030});

    // Were the line break written as typed, the name's second line would be read as a key and the
    // level would be 100 instead of 3.
    EXPECT_EQ(reloaded().level, 3);
    EXPECT_EQ(reloaded().name, kept);
    EXPECT_THAT(contents(), Not(HasSubstr("\nLevel=100")));
  }
}

}  // namespace
}  // namespace grimbolt

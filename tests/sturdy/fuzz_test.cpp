/*
 * Damages a sound save file, settings text, score reply or level scene over and over, and checks
 * that its reader ends in a valid state or refuses it in the expected way. The fixture's damaged()
 * strikes a copy with a few random edits, and each test hands the result to the real reader. The
 * damaged text goes into a trace, so a failure prints the input that caused it. The damage is
 * drawn from the fixture's own random_, so an unshuffled run repeats the same texts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frontend/progress/save_file.h"
#include "frontend/scene_names.h"
#include "frontend/web/score_server.h"
#include "runtime/core/asset_error.h"
#include "runtime/core/strings.h"
#include "runtime/services/ini_document.h"
#include "support/test_game.h"

// Feeds each reader of outside text with damaged copies of a sound one. To go on hunting with other
// damage: sturdy_tests --gtest_filter='Fuzz*' --gtest_shuffle --gtest_repeat=1000

namespace grimbolt {
namespace {

using namespace std::string_view_literals;

// The suffix keeps the length of each piece, so the one with the zero byte is one character long
// and not empty.
constexpr std::array splinters{"\n"sv,         "\r\n"sv,        "\0"sv,
                               "="sv,          "["sv,           "]"sv,
                               "[["sv,         "{"sv,           "}"sv,
                               R"(")"sv,       "'"sv,           ","sv,
                               "-"sv,          "|"sv,           "."sv,
                               "#"sv,          ";"sv,           "0"sv,
                               "9"sv,          "-1"sv,          "1e308"sv,
                               "nan"sv,        "inf"sv,         "0x7f"sv,
                               "2147483647"sv, "-2147483648"sv, "99999999999999999999"sv,
                               "\xff\xfe"sv,   "\xc3"sv,        "\xef\xbb\xbf"sv,
                               "ğİ"sv,         "<<<"sv};

/// Those that say something: the parser lays out blank ones as it likes.
std::vector<std::string_view> lines_of(std::string_view text) {
  // Only wholly empty lines go; a line that holds spaces still counts.
  std::vector<std::string_view> lines = string_split('\n', text);
  std::erase(lines, std::string_view());
  return lines;
}

class Fuzz : public testing::Test {
 protected:
  // Works on its own copy, so the sound text can be used again in the next round. The blows fall
  // one after another on the same text, so a later one can hit what an earlier one put in.
  std::string damaged(std::string text) {
    for (int blows = random_.between(1, 4); blows > 0; --blows) {
      // May be the very end of the text, and is 0 once the text is empty. Erase, replace and
      // insert all accept a position equal to the size.
      const std::size_t at = place_in(text);
      const auto span = static_cast<std::size_t>(random_.between(0, 6));
      switch (random_.between(0, 4)) {
        case 0: text.erase(at, span); break;
        case 1: text.replace(at, span, random_.pick(splinters)); break;
        // Overwrites one byte with an arbitrary one, or appends it if the place is the end.
        case 2: text.replace(at, 1, 1, static_cast<char>(random_.next())); break;
        // Repeats a piece of the text elsewhere, up to 36 bytes for a span of 6, which can double
        // a key or a whole line.
        case 3: text.insert(at, text.substr(place_in(text), span * span)); break;
        default: replace_number(text, at);
      }
    }
    return text;
  }

  // Made anew for each test, so a test gets the same damage whether it runs alone or after others.
  // With shuffling on, the seed changes from one repeat to the next.
  Random random_{GTEST_FLAG_GET(shuffle)
                     ? static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed())
                     : 1};

 private:
  std::size_t place_in(const std::string& text) {
    return random_.between(0, static_cast<int>(text.size()));
  }

  /// Damage that gets past the syntax.
  void replace_number(std::string& text, std::size_t from) {
    constexpr const char* digits = "0123456789";
    // Looks onward from the place that was struck. In "Level=42" a blow on the "v" replaces the
    // whole 42, while one on the "2" keeps the 4 in front of the new number.
    const std::size_t first = text.find_first_of(digits, from);
    if (first == std::string::npos) return;
    const int number = random_.pick(
        {random_.between(-2, 20), random_.between(0, 1300), static_cast<int>(random_.next())});
    // If the digits run to the end of the text, the search gives npos; the length is then far too
    // large, and replace() cuts it to what is left.
    text.replace(first, text.find_first_not_of(digits, first) - first, std::to_string(number));
  }
};

TEST_F(Fuzz, AnySaveFileGivesAPlayableMenu) {
  // The sound file is written by the game's own setters, so it has the form that the game writes
  // now.
  TestGame first;
  first.globals().iksir = 2;
  save_file_of(first.game.state()).save_potions({.year = 2024});
  first.open(scene_names::menu);
  save_file_of(first.game.state()).set_level(42);
  save_file_of(first.game.state()).save_nickname();
  first.game.end();
  const std::string sound = *first.device.storage.read(save_file_name);

  for (int round = 0; round < 2000; ++round) {
    const std::string text = damaged(sound);
    SCOPED_TRACE(testing::PrintToString(text));
    // A new game with its own storage each round, so nothing of the last damage is carried over.
    TestGame run;
    run.device.storage.write(save_file_name, text);
    run.open(scene_names::menu);
    run.step(2);
    const Globals& globals = run.globals();
    ASSERT_TRUE(globals.level >= 0 && globals.level <= all_levels_completed);
    ASSERT_TRUE(globals.iksir >= 0 && globals.iksir <= max_potions);
    ASSERT_TRUE(globals.minutes >= 0 && globals.minutes <= 5 && globals.seconds < 60);

    // What the game writes over it must be read back, and as sound.
    run.device.storage.files.erase(std::string(damaged_save_file_name));
    save_file_of(run.game.state()).set_level(77);
    run.open(scene_names::menu);
    ASSERT_EQ(run.globals().level, 77);
    // Any copy left by the first opening was erased above, so one found here would mean that the
    // game's own writing was taken for damaged.
    ASSERT_FALSE(run.device.storage.exists(damaged_save_file_name));
  }
}

TEST_F(Fuzz, AnySettingsTextIsWrittenBackSoThatItReadsTheSame) {
  // Holds an entry ahead of any section, comments in several places, letters outside ASCII and a
  // "#" within a value.
  const std::string sound =
      "; The player's own\nNote=kept\n\n[Options]\n; of the language\nLanguage=1\nLevel=42\n"
      "NickName=Çağrı #1\n\n[Time]\nMinutes=3\n; at the end\n";
  for (int round = 0; round < 20'000; ++round) {
    const std::string text = damaged(sound);
    SCOPED_TRACE(testing::PrintToString(text));
    // The first reading may drop or rearrange what was damaged, so the comparison is between the
    // first writing and the second, not with the damaged text.
    const std::string written = IniDocument(text).contents();
    const IniDocument again(written);
    ASSERT_FALSE(again.has_stray_lines()) << written;
    ASSERT_EQ(lines_of(again.contents()), lines_of(written));
  }
}

TEST_F(Fuzz, AnyScoreReplyGivesOnlyWholeRecords) {
  for (int round = 0; round < 20'000; ++round) {
    const std::string reply = damaged("1-QXlzZQ==-99012|2-R3JpbWJvbHQ=-5003|3-xJ/EsA==-17|");
    SCOPED_TRACE(testing::PrintToString(reply));
    // A whole record needs two dashes. The sound reply has six and may give three records; with
    // one dash lost, 5 / 2 allows two.
    ASSERT_LE(std::ssize(read_score_records(reply)), std::ranges::count(reply, '-') / 2);
  }
}

TEST_F(Fuzz, AnySceneFileIsRejectedOrRuns) {
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    const LevelId level = random_.pick(all_levels);
    std::ostringstream file;
    file << std::ifstream(BAKED_ASSETS "/scenes/levels/" + level.scene_name() + ".toml").rdbuf();
    const std::string text = damaged(file.str());
    SCOPED_TRACE(testing::PrintToString(text));
    TestGame run;
    try {
      run.open_level(text, level);
    } catch (const AssetError& error) {
      // The prefix is the name under which open_level() parses the text. An exception of another
      // type is not caught here and fails the test.
      ASSERT_TRUE(std::string_view(error.what()).starts_with("layout:")) << error.what();
      continue;
    }
    run.step(5);
    ++accepted;
  }
  // If every text were rejected, the steps above would never run and the test would prove nothing.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace grimbolt

/*
 * Keeps the options, the level, the potions and the nickname in one ini file. Each `SaveFile`
 * method opens the file afresh through `OpenFile`, whose constructor checks the numbers and, where
 * something is wrong, backs the file up and rewrites it. The setters then change their own keys
 * and write the whole document back, so the other keys pass through from the file and not from
 * memory. The `keys::numbers` table drives both the check and the rewriting.
 */
#include "frontend/progress/save_file.h"

#include <array>
#include <optional>

#include "data/game_state.h"
#include "data/nickname.h"
#include "runtime/core/utf8.h"
#include "runtime/services/ini_document.h"

namespace grimbolt {
namespace {

// Where a number stands in the file, the range it must lie in, both ends included, and the value
// it takes when it is absent or bad. The defaults describe a switch that starts off: 0 or 1, at
// first 0.
struct NumberKey {
  IniKey key;
  int initial = 0;
  int least = 0;
  int most = 1;
  bool capped = false;  ///< Whether too much reads as `most` rather than as `initial`.
};

namespace keys {

constexpr NumberKey language{.key = {"Options", "Language"}};
constexpr NumberKey music{.key = {"Options", "Music"}, .initial = 1};
constexpr NumberKey sound{.key = {"Options", "Sound"}, .initial = 1};
constexpr NumberKey graphics{.key = {"Options", "Graphics"}};
constexpr NumberKey blood{.key = {"Options", "Blood"}};
// Capped, so a level beyond the last one reads as everything completed and not as 0, which would
// lose the progress.
constexpr NumberKey level{
    .key = {"Options", "Level"}, .most = all_levels_completed, .capped = true};
constexpr NumberKey potions{
    .key = {"Options", "Iksir"}, .initial = max_potions, .most = max_potions, .capped = true};
constexpr IniKey nickname{"Options", "NickName"};

// What is left on the potion countdown.
constexpr NumberKey minutes{.key = {"Time", "Minutes"}, .initial = 5, .most = 5};
// Sixty is a sound value here: `step_potion_countdown` starts each following minute at a full 60,
// and a save may fall in that very step. The first values, 5 and 59, are the 359 seconds at which
// the countdown starts.
constexpr NumberKey seconds{.key = {"Time", "Seconds"}, .initial = 59, .most = 60};

// When the potions were saved.
constexpr NumberKey year{.key = {"Time", "Yil"}, .initial = 2017, .least = 1, .most = 9999};
constexpr NumberKey month{.key = {"Time", "Ay"}, .initial = 3, .least = 1, .most = 12};
constexpr NumberKey day{.key = {"Time", "Gun"}, .initial = 17, .least = 1, .most = 31};
constexpr NumberKey hour{.key = {"Time", "Saat"}, .initial = 11, .most = 23};
constexpr NumberKey minute{.key = {"Time", "Dakika"}, .initial = 59, .most = 59};
constexpr NumberKey second{.key = {"Time", "Saniye"}, .initial = 59, .most = 59};

// A number key left out of this list would go unchecked, and would be lost whenever the file is
// reduced to what the game reads.
constexpr std::array numbers{language, potions, music, sound, graphics, blood,  level, minutes,
                             seconds,  year,    month, day,   hour,     minute, second};

/// In the order of `Option`.
constexpr std::array options{language, music, sound, graphics, blood};

}  // namespace keys

/// The file's contents between reading them and writing them back. Every number in it is sound.
class OpenFile {
 public:
  // Opening may itself write: a missing file is created, and a damaged one is replaced. So even
  // `load` can change the file.
  explicit OpenFile(Storage& storage) : storage_(storage) {
    const std::optional<std::string> contents = storage.read(save_file_name);
    bool damaged = false;
    if (contents) {
      ini_ = IniDocument(*contents);
      damaged = ini_.has_stray_lines() || !is_utf8(*contents);
      // `|=` does not stop at the first bad value, so each key is mended, whatever was found
      // before it.
      for (const NumberKey& key : keys::numbers) damaged |= mend(key);
    } else {
      // Nothing could be read although the file is there, so it is set aside and not taken for a
      // first run.
      damaged = storage.exists(save_file_name);
    }
    // The backup has to come before `write`, which replaces the contents under the same name.
    if (damaged) storage.back_up(save_file_name, damaged_save_file_name);
    if (damaged || !contents) {
      keep_only_what_the_game_reads();
      write();
    }
  }

  // A key that is absent reads as its initial value. A fraction is cut off, so 3.7 reads as 3.
  int operator[](const NumberKey& key) const {
    return static_cast<int>(ini_.number(key.key).value_or(key.initial));
  }
  void set(const NumberKey& key, int value) { ini_.set(key.key, value); }
  IniDocument& ini() { return ini_; }

  void write() {
    std::string contents = ini_.contents();
    // Else the next start would call it damaged.
    if (contents.size() > Storage::most_bytes) {
      keep_only_what_the_game_reads();
      contents = ini_.contents();
    }
    storage_.write(save_file_name, contents);
  }

 private:
  /// Returns whether the value needed it.
  bool mend(const NumberKey& key) {
    // An absent key is no damage, since `operator[]` supplies the initial value.
    if (!ini_.text(key.key)) return false;
    const std::optional<double> value = ini_.number(key.key);
    // What passes this line is out of range or no number. A `Sound` of 2 goes back to its initial
    // 1 and `Minutes` of 7 to 5, while too many potions become `max_potions`. Too small a value
    // takes the initial one even where the key is capped.
    if (value && *value >= key.least && *value <= key.most) return false;
    set(key, key.capped && value && *value > key.most ? key.most : key.initial);
    return true;
  }

  /// Whatever else a damaged file holds may be noise, which would be written back at every save. On
  /// the first run this writes every number with its first value.
  void keep_only_what_the_game_reads() {
    // Built apart from `ini_`, because the values are still read from there until the last line
    // replaces it.
    IniDocument kept;
    for (const NumberKey& key : keys::numbers) kept.set(key.key, (*this)[key]);
    const std::string nickname = as_nickname(ini_.text(keys::nickname).value_or(""));
    if (!nickname.empty()) kept.set(keys::nickname, nickname);
    ini_ = std::move(kept);
  }

  Storage& storage_;
  IniDocument ini_;
};

// Indexes by the enumerator's value, so `keys::options` and `Option` must keep the same order.
const NumberKey& key_of(Option option) {
  return keys::options.at(static_cast<std::size_t>(option));
}

// The counterpart of `is_on`: a new option needs its case in both. Off stands for English with the
// language and for medium with the graphics.
void apply(Globals& globals, Option option, bool on) {
  switch (option) {
    case Option::turkish: globals.lang = on ? Language::turkish : Language::english; break;
    case Option::music: globals.music = on; break;
    case Option::sound: globals.sound = on; break;
    case Option::high_graphics: globals.graphics = on ? Graphics::high : Graphics::medium; break;
    case Option::blood: globals.blood = on; break;
  }
}

}  // namespace

bool is_on(const Globals& globals, Option option) {
  switch (option) {
    case Option::turkish: return globals.lang == Language::turkish;
    case Option::music: return globals.music;
    case Option::sound: return globals.sound;
    case Option::high_graphics: return globals.graphics == Graphics::high;
    case Option::blood: return globals.blood;
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return false;
}

// Reads everything from a single `OpenFile`, so the values belong together and the file is checked
// once. The nickname is left to `load_nickname`.
DateTime SaveFile::load() const {
  const OpenFile file(storage_);
  for (const Option option :
       {Option::turkish, Option::music, Option::sound, Option::high_graphics, Option::blood}) {
    apply(globals_, option, file[key_of(option)] == 1);
  }
  globals_.level = file[keys::level];
  globals_.iksir = file[keys::potions];
  globals_.minutes = file[keys::minutes];
  globals_.seconds = file[keys::seconds];
  return {.year = file[keys::year],
          .month = file[keys::month],
          .day = file[keys::day],
          .hour = file[keys::hour],
          .minute = file[keys::minute],
          .second = file[keys::second]};
}

void SaveFile::load_nickname() const {
  // The file may have been mended by hand, so it is held to what the nickname box accepts.
  const std::string saved = as_nickname(OpenFile(storage_).ini().text(keys::nickname).value_or(""));
  globals_.name = saved.empty() ? default_nickname : saved;
}

void SaveFile::set_option(Option option, bool on) const {
  apply(globals_, option, on);
  OpenFile file(storage_);
  file.set(key_of(option), on ? 1 : 0);
  file.write();
}

void SaveFile::set_level(int level) const {
  globals_.level = level;
  OpenFile file(storage_);
  file.set(keys::level, level);
  file.write();
}

// The potions, the countdown and the time go out in one write, because time away can only be
// credited against the countdown as it stood at that moment.
void SaveFile::save_potions(const DateTime& now) const {
  OpenFile file(storage_);
  file.set(keys::potions, globals_.iksir);
  file.set(keys::minutes, globals_.minutes);
  // The countdown runs in fractions of a second, which are dropped here: 42.9 is saved as 42.
  file.set(keys::seconds, static_cast<int>(globals_.seconds));
  file.set(keys::year, now.year);
  file.set(keys::month, now.month);
  file.set(keys::day, now.day);
  file.set(keys::hour, now.hour);
  file.set(keys::minute, now.minute);
  file.set(keys::second, now.second);
  file.write();
}

void SaveFile::save_nickname() const {
  OpenFile file(storage_);
  file.ini().set(keys::nickname, globals_.name);
  file.write();
}

// The result only refers to the storage and the globals, so it is cheap to make for each use but
// must not outlive `game`.
SaveFile save_file_of(GameState& game) { return {game.services.storage, game.globals}; }

}  // namespace grimbolt

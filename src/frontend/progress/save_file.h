#pragma once

#include <string>
#include <string_view>

#include "data/globals.h"
#include "runtime/services/calendar.h"

namespace grimbolt {

class Storage;
struct GameState;

inline constexpr std::string_view save_file_name = "GBSave.sav";
inline constexpr std::string_view damaged_save_file_name = "GBSave.sav.bad";

/// The options of the main menu, each of which the file holds as 0 or 1.
enum class Option { turkish, music, sound, high_graphics, blood };

bool is_on(const Globals& globals, Option option);

/// The options, the progress and the potions as they are kept between runs. Every change goes to
/// the file at once, and leaves the keys that it is not about as they are.
///
/// A file that cannot be read, is not UTF-8 text, is too long or holds a value that cannot be right
/// is set aside whole under `damaged_save_file_name`. The new file keeps only what the game reads
/// of it, the sound values; the rest take their defaults.
class SaveFile {
 public:
  SaveFile(Storage& storage, Globals& globals) : storage_(storage), globals_(globals) {}

  /// Replaces the options, the progress and the potions with those of the file, which is created if
  /// there is none. Returns when the potions were saved.
  DateTime load() const;
  void load_nickname() const;

  /// These two change the global value as well.
  void set_option(Option option, bool on) const;
  void set_level(int level) const;

  void save_potions(const DateTime& now) const;
  void save_nickname() const;

 private:
  Storage& storage_;
  Globals& globals_;
};

SaveFile save_file_of(GameState& game);

}  // namespace grimbolt

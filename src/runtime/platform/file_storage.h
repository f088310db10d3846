#pragma once

#include <filesystem>
#include <map>

#include "runtime/services/storage.h"

namespace grimbolt {

/// Keeps the user's files in one folder, which it creates when it first writes.
///
/// What could not be written is held in memory and read back from there, so a full or read-only
/// folder costs the player nothing until the game ends.
class FileStorage final : public Storage {
 public:
  /// Clears away the drafts that an earlier run was cut off in the middle of.
  explicit FileStorage(std::filesystem::path folder);

  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  void write(std::string_view name, std::string_view contents) override;
  void back_up(std::string_view name, std::string_view backup_name) override;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> unwritten_;
};

/// The folder of that name in `$XDG_DATA_HOME`, or else in `~/.local/share`.
std::filesystem::path user_data_folder(std::string_view name);

}  // namespace grimbolt

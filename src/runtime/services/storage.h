#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grimbolt {

/// The user's own small files, by name. A failure never stops the game: it is reported on standard
/// error and play goes on.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual bool exists(std::string_view name) const = 0;
  /// Nothing if the file is missing or cannot be read.
  virtual std::optional<std::string> read(std::string_view name) const = 0;
  /// All or nothing: whenever the game is cut off, the old contents or the new ones are there.
  virtual void write(std::string_view name, std::string_view contents) = 0;
  /// Keeps what the file holds now under a second name, even if it cannot be read.
  virtual void back_up(std::string_view name, std::string_view backup_name) = 0;
};

}  // namespace grimbolt

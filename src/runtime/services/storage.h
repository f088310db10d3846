#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace grimbolt {

/// The user's own small files, by name. A failure never stops the game: it is reported on standard
/// error and play goes on.
class Storage {
 public:
  /// Far more than the game ever writes. A longer file has been damaged by something else, and may
  /// be longer than the memory could hold.
  static constexpr std::size_t most_bytes = 64 * 1024;

  virtual ~Storage() = default;

  virtual bool exists(std::string_view name) const = 0;
  /// Nothing if the file is missing, cannot be read or is longer than `most_bytes`, in which case
  /// none of it is read.
  virtual std::optional<std::string> read(std::string_view name) const = 0;
  /// All or nothing: whenever the game is cut off, the old contents or the new ones are there.
  virtual void write(std::string_view name, std::string_view contents) = 0;
  /// Keeps what the file holds now under a second name, even if it cannot be read.
  virtual void back_up(std::string_view name, std::string_view backup_name) = 0;
};

}  // namespace grimbolt

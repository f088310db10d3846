#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grimbolt {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words of a command line. Each is taken out as it is read: first the options, then the plain
/// words, and `finish` rejects whatever is left. Every fault is thrown as a `UsageError`.
class Arguments {
 public:
  Arguments(int count, char** words) : words_(words + 1, words + count) {}

  bool flag(std::string_view name);
  std::optional<std::string> option(std::string_view name);
  double number(std::string_view name, double otherwise, double least, double most);
  int integer(std::string_view name, int otherwise, int least = 0);
  /// The next word, unless that is an option.
  std::optional<std::string> word();
  void finish() const;

 private:
  std::vector<std::string> words_;
};

}  // namespace grimbolt

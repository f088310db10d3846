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
  Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

  bool flag(std::string_view name);
  std::optional<std::string> option(std::string_view name);
  double number(std::string_view name, double otherwise, double least, double most);
  int integer(std::string_view name, int otherwise, int least = 0);
  /// The next word, unless that is an option.
  std::optional<std::string> word();
  /// The next word, which must be there; `what` names it in the message.
  std::string needed_word(std::string_view what);
  /// All the words up to the next option.
  std::vector<std::string> words();
  void finish() const;

 private:
  std::vector<std::string> words_;
};

}  // namespace grimbolt

#include <fmt/core.h>

#include <algorithm>

#include "inspect/commands.h"

namespace {

using namespace grimbolt;

struct Command {
  std::string_view name;
  std::string_view usage;
  void (*run)(Arguments&);
};

constexpr Command commands[] = {
    {"scenes", "", inspect::scenes},
    {"scene",
     "NAME [--steps N] [--seed S] [--save FILE] [--items 1,2,4] [--player P] [--tap STEP:X,Y]... "
     "[--png FILE] [--zoom Z]",
     inspect::scene},
    {"sprites", "[PREFIX...] [--png FILE] [--zoom Z] [--every N] [--plain]", inspect::sprites},
    {"sounds", "", inspect::sounds},
};

void run(Arguments arguments) {
  const std::string name = arguments.word().value_or("");
  const Command* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw UsageError("no such command: " + name);
  command->run(arguments);
}

}  // namespace

int main(int count, char** words) {
  try {
    run({count, words});
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "{}\n", error.what());
    for (const Command& command : commands) {
      fmt::print(stderr, "usage: inspect {} {}\n", command.name, command.usage);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return 1;
}

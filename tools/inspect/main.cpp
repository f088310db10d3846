/*
 * Takes the first word as a command's name, looks it up in a table and calls the function beside
 * it with the words that are left.
 */
#include <algorithm>

#include "common/program.h"
#include "inspect/commands.h"

namespace grimbolt::inspect {
namespace {

constexpr std::string_view usage = R"(inspect scenes
       inspect scene NAME [--steps N] [--seed S] [--save FILE] [--items 1,2,4] [--player P]
                          [--tap STEP:X,Y]... [--png FILE] [--zoom Z]
       inspect sprites [PREFIX...] [--png FILE] [--zoom Z] [--every N] [--plain]
       inspect sounds)";

struct Command {
  std::string_view name;
  void (*run)(Arguments&);
};

constexpr Command commands[] = {
    {"scenes", scenes}, {"scene", scene}, {"sprites", sprites}, {"sounds", sounds}};

// Runs inside `run_program`, so that a missing or unknown name is reported with the usage. The
// name must come before any option, as `needed_word` does not look past one.
void run(Arguments& arguments) {
  const std::string name = arguments.needed_word("the command");
  const Command* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw UsageError("no such command: " + name);
  command->run(arguments);
}

}  // namespace
}  // namespace grimbolt::inspect

int main(int argc, char** argv) {
  return grimbolt::run_program(grimbolt::inspect::run, {argc, argv}, grimbolt::inspect::usage);
}

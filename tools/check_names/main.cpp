/*
 * Checks the names used in source folders against the baked assets and fails with a list of the
 * unknown ones, one to a line.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "check_names/name_check.h"
#include "common/program.h"

namespace grimbolt {
namespace {

constexpr std::string_view usage = "check_names BAKED SOURCES...";

void run(Arguments& arguments) {
  const std::string assets = arguments.needed_word("BAKED");
  const std::vector<std::string> folders = arguments.words();
  arguments.finish();
  for (const std::string& folder : folders) {
    const std::vector<std::string> faults = unknown_names(folder, assets);
    // The first folder with faults ends the run, so later folders are not looked at until it
    // passes.
    if (!faults.empty()) throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
  }
}

}  // namespace
}  // namespace grimbolt

int main(int argc, char** argv) {
  return grimbolt::run_program(grimbolt::run, {argc, argv}, grimbolt::usage);
}

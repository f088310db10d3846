/*
 * Runs a tool's body and turns a return or an exception into an exit status.
 */
#include "common/program.h"

#include <fmt/core.h>

#include <cstdlib>

namespace grimbolt {

int run_program(void (*program)(Arguments&), Arguments arguments, std::string_view usage) {
  // `UsageError` is a `std::exception` too, so its handler must come first or the usage would not
  // be printed.
  try {
    program(arguments);
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    fmt::print(stderr, "{}\nusage: {}\n", error.what(), usage);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return EXIT_FAILURE;
}

}  // namespace grimbolt

#pragma once

#include <string_view>

#include "common/arguments.h"

namespace grimbolt {

/// The whole of a tool's `main`: runs it and gives its exit status. Whatever it throws is printed
/// as one message, followed by the usage if the fault lies in the command line.
int run_program(void (*program)(Arguments&), Arguments arguments, std::string_view usage);

}  // namespace grimbolt

#pragma once

#include "command_line/arguments.h"

/// The commands of `inspect`, one to a file. Scripts read what they print, so its form is fixed.
namespace grimbolt::inspect {

void scenes(Arguments& arguments);
void scene(Arguments& arguments);
void sprites(Arguments& arguments);
void sounds(Arguments& arguments);

}  // namespace grimbolt::inspect

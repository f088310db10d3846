/*
 * Takes three folders from the command line and hands them to `bake`.
 */
#include "bake/art/bake.h"
#include "common/program.h"

namespace grimbolt::art {
namespace {

constexpr std::string_view usage = "bake_art SOURCES BAKED CACHE";

void run(Arguments& arguments) {
  // Braced initialisers run in the order written, so the words are taken in the order of `usage`.
  const Folders folders{.sources = arguments.needed_word("SOURCES"),
                        .baked = arguments.needed_word("BAKED"),
                        .cache = arguments.needed_word("CACHE")};
  arguments.finish();
  bake(folders);
}

}  // namespace
}  // namespace grimbolt::art

int main(int argc, char** argv) {
  return grimbolt::run_program(grimbolt::art::run, {argc, argv}, grimbolt::art::usage);
}

/*
 * Runs the sound baker from the command line: it bakes the sources one after another, or with
 * `--join` merges the lists that earlier runs left. The first error ends the run.
 */
#include "bake/sound/bake.h"
#include "common/program.h"

namespace grimbolt::sound {
namespace {

constexpr std::string_view usage = "bake_sound [--join] BAKED SOURCE...";

void run(Arguments& arguments) {
  const bool join = arguments.flag("--join");
  const std::string assets = arguments.needed_word("BAKED");
  const std::vector<std::string> sources = arguments.words();
  arguments.finish();
  if (join) return join_lists(sources, assets);
  for (const std::string& source : sources) bake(source, assets);
}

}  // namespace
}  // namespace grimbolt::sound

int main(int argc, char** argv) {
  return grimbolt::run_program(grimbolt::sound::run, {argc, argv}, grimbolt::sound::usage);
}

/*
 * Reads a whole file into a string through its stream buffer, and throws if it cannot be opened.
 */
#include "runtime/core/text_file.h"

#include <fstream>
#include <sstream>

#include "runtime/core/asset_error.h"

namespace grimbolt {

std::string read_text_file(const std::string& path) {
  const std::ifstream file(path);
  if (!file) throw AssetError(path, "cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace grimbolt

/*
 * Parses an SVG file and keeps its text beside the tree, so that a node's offset can be turned
 * into a line by counting line breaks. Failures pass through fail, which adds that line and the
 * part's name; a parse error has no node and uses its offset directly.
 */
#include "bake/art/svg_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "runtime/core/asset_error.h"
#include "runtime/core/text_file.h"

namespace grimbolt::art {

SvgFile::SvgFile(std::string path) : path_(std::move(path)), text_(read_text_file(path_)) {
  // load_buffer parses a copy, so text_ keeps its line breaks for line_at.
  const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
  if (!result) throw AssetError(path_, line_at(result.offset), result.description());
  for (const pugi::xpath_node& found : document_.select_nodes("//node()")) {
    offsets_[found.node()] = found.node().offset_debug();
  }
}

double SvgFile::size_or(pugi::xml_node node, const char* attribute, double otherwise) const {
  if (!node.attribute(attribute)) return otherwise;
  std::istringstream words(node.attribute(attribute).value());
  double size = 0;
  if (!(words >> size) || size < 0) fail(node, fmt::format("{} must be a number", attribute));
  return size;
}

void SvgFile::fail(pugi::xml_node node, std::string_view problem) const {
  // Climbs to the ancestor just below the root, which is the part; without an id, its tag stands
  // in.
  pugi::xml_node part = node;
  while (!part.parent().empty() && part.parent() != root()) part = part.parent();
  const char* name = part.attribute("id").as_string(part.name());
  throw AssetError(path_, line_of(node), fmt::format("{}: {}", name, problem));
}

int SvgFile::line_at(std::ptrdiff_t offset) const {
  const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
  return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
}

}  // namespace grimbolt::art

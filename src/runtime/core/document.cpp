/*
 * Wraps the TOML parser so that loaders see only `Node` and `AssetError`. Parsing makes one table
 * that every node taken from it shares, and each node points at its own value inside. The typed
 * readers check the type first and call fail(), which throws with the value's place in the file.
 * The readers that take a key go through find().
 */
#include "runtime/core/document.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/core/asset_error.h"
#include "runtime/core/text_file.h"

namespace grimbolt {

// `node` points into the tree that `root` owns. Each child copies `root`, so it stays usable after
// the node it came from is gone.
struct Node::Value {
  std::shared_ptr<const toml::table> root;  ///< Keeps `node` alive.
  const toml::node* node;

  Node child(const toml::node& inner) const {
    return Node(std::make_shared<const Value>(Value{root, &inner}));
  }
};

Node Node::load(const std::string& path) { return parse(read_text_file(path), path); }

Node Node::parse(std::string_view text, std::string_view file_name) {
  try {
    const auto root = std::make_shared<const toml::table>(toml::parse(text, file_name));
    return Node(std::make_shared<const Value>(Value{root, root.get()}));
  } catch (const toml::parse_error& error) {
    // Turns the parser's own exception into the one that loaders expect, with the line where
    // parsing stopped.
    throw AssetError(file_name, static_cast<int>(error.source().begin.line), error.description());
  }
}

bool Node::is_number() const { return value_->node->is_number(); }
bool Node::is_text() const { return value_->node->is_string(); }
bool Node::is_list() const { return value_->node->is_array(); }
bool Node::is_table() const { return value_->node->is_table(); }

bool Node::flag() const {
  if (!value_->node->is_boolean()) fail("expected true or false");
  return value_->node->as_boolean()->get();
}

// Whole numbers are accepted as well, so 3 reads as 3.0. TOML can also write `inf` and `nan`, and
// these are refused.
double Node::number() const {
  const auto number = value_->node->value<double>();
  if (!is_number() || !number || !std::isfinite(*number)) fail("expected a number");
  return *number;
}

// Stricter than number(): 3.0 is refused because it is written as a float. TOML integers have 64
// bits, so 3000000000 fails the range check where int has 32.
int Node::integer() const {
  if (!value_->node->is_integer()) fail("expected a whole number");
  const std::int64_t whole = value_->node->as_integer()->get();
  if (!std::in_range<int>(whole)) fail("the number is too large");
  return static_cast<int>(whole);
}

std::string Node::text() const {
  if (!is_text()) fail("expected a text in quotes");
  return value_->node->as_string()->get();
}

Vec2 Node::point() const {
  const std::vector<Node> pair = list();
  if (pair.size() != 2) fail("expected two numbers");
  // Each element is read as a node, so a wrong one is reported at its own place.
  return {pair[0].number(), pair[1].number()};
}

std::vector<Node> Node::list() const {
  if (!is_list()) fail("expected a list");
  std::vector<Node> elements;
  for (const toml::node& element : *value_->node->as_array()) {
    elements.push_back(value_->child(element));
  }
  return elements;
}

std::vector<std::pair<std::string, Node>> Node::entries() const {
  if (!is_table()) fail("expected a table");
  std::vector<std::pair<std::string, Node>> found;
  for (const auto& [key, inner] : *value_->node->as_table()) {
    found.emplace_back(key.str(), value_->child(inner));
  }
  // The parser keeps a table sorted by key, so the written order has to be restored from the
  // source positions.
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    return a.second.value_->node->source().begin < b.second.value_->node->source().begin;
  });
  return found;
}

Node Node::operator[](std::string_view key) const {
  const std::optional<Node> found = find(key);
  if (!found) fail(fmt::format("`{}` is missing", key));
  return *found;
}

// Only an absent key gives nullopt; asking something that is not a table throws.
std::optional<Node> Node::find(std::string_view key) const {
  if (!is_table()) fail("expected a table");
  const toml::node* inner = value_->node->as_table()->get(key);
  if (inner == nullptr) return std::nullopt;
  return value_->child(*inner);
}

// The fallback is for an absent key only. A value of the wrong type still throws, as it does in
// text_or() and list_or_empty().
double Node::number_or(std::string_view key, double otherwise) const {
  const auto found = find(key);
  return found ? found->number() : otherwise;
}

std::string Node::text_or(std::string_view key, std::string_view otherwise) const {
  const auto found = find(key);
  return found ? found->text() : std::string(otherwise);
}

std::vector<Node> Node::list_or_empty(std::string_view key) const {
  const auto found = find(key);
  return found ? found->list() : std::vector<Node>{};
}

// entries() gives the written order, so the first unknown key in the file is the one reported.
void Node::allow_only(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, inner] : entries()) {
    if (std::ranges::find(keys, key) == keys.end())
      inner.fail(fmt::format("unknown key `{}`", key));
  }
}

void Node::fail(std::string_view problem) const {
  const toml::source_region& source = value_->node->source();
  throw AssetError(source.path ? *source.path : "", static_cast<int>(source.begin.line), problem);
}

std::vector<std::string> files_below(const std::string& folder, std::string_view extension) {
  if (!std::filesystem::is_directory(folder)) throw AssetError(folder, "no such folder");
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // The extension includes its dot: ".toml" matches, "toml" does not.
    if (entry.path().extension() == extension) paths.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting gives the same list on every run.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace grimbolt

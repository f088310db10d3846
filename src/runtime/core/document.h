#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/geometry.h"

namespace grimbolt {

/// A value in a TOML asset. Reading it as something that it is not, or asking for a key that it
/// lacks, throws an `AssetError` with the file and the line, so a loader only states what it wants.
class Node {
 public:
  static Node load(const std::string& path);
  static Node parse(std::string_view text, std::string_view file_name);

  bool is_number() const;
  bool is_text() const;
  bool is_list() const;
  bool is_table() const;

  bool flag() const;
  double number() const;
  int integer() const;
  std::string text() const;
  /// Written as `[x, y]`.
  Vec2 point() const;
  std::vector<Node> list() const;
  /// A table's keys and values, in the order in which they are written.
  std::vector<std::pair<std::string, Node>> entries() const;

  Node operator[](std::string_view key) const;
  std::optional<Node> find(std::string_view key) const;
  double number_or(std::string_view key, double otherwise) const;
  std::string text_or(std::string_view key, std::string_view otherwise) const;
  /// The elements of the list under `key`; none if the key is absent.
  std::vector<Node> list_or_empty(std::string_view key) const;

  /// Rejects any other key, so that a misspelt one is not passed over in silence.
  void allow_only(std::initializer_list<std::string_view> keys) const;

  /// Throws an `AssetError` that points at this value.
  [[noreturn]] void fail(std::string_view problem) const;

 private:
  struct Value;  // Hides the parser, which is slow to compile.
  explicit Node(std::shared_ptr<const Value> value) : value_(std::move(value)) {}

  std::shared_ptr<const Value> value_;
};

/// The paths of the files in and below `folder` that end in `extension`, sorted.
std::vector<std::string> files_below(const std::string& folder, std::string_view extension);

}  // namespace grimbolt

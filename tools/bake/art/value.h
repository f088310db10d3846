#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/document.h"

namespace grimbolt::art {

/// A value of a sprite file. It is read once for every frame of every sprite that uses it, so it is
/// taken out of the parser's hands into this plain tree.
struct Value {
  enum class Type { number, text, list, table };

  /// True and false become 1 and 0.
  static Value of(const Node& node, std::string key = {});

  const Value* find(std::string_view wanted) const;
  const Value& operator[](std::string_view wanted) const;
  /// The entries of the table under that key; none if the key is absent.
  std::span<const Value> entries_of(std::string_view wanted) const;
  [[noreturn]] void fail(std::string_view problem) const { source.fail(problem); }

  Node source;
  std::string key;  ///< Under which it stands in its table.
  Type type = Type::number;
  double number = 0;
  std::string text;
  std::vector<Value> items;  ///< Of a list or a table.
};

}  // namespace grimbolt::art

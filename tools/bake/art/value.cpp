/*
 * Copies a parsed `Node` and everything below it into a tree of `Value`s by recursion, then
 * answers lookups by key with a search through a value's direct children. What the lookups hand
 * out points into the tree, so it holds only while the tree stands unchanged.
 */
#include "bake/art/value.h"

#include <algorithm>

namespace grimbolt::art {

Value Value::of(const Node& node, std::string key) {
  Value value{.source = node, .key = std::move(key)};
  if (node.is_table()) {
    value.type = Type::table;
    for (const auto& [name, entry] : node.entries()) value.items.push_back(of(entry, name));
  } else if (node.is_list()) {
    value.type = Type::list;
    for (const Node& item : node.list()) value.items.push_back(of(item));
  } else if (node.is_text()) {
    value.type = Type::text;
    value.text = node.text();
  } else {
    // What is left is a number or a flag, so `type` keeps its default.
    value.number = node.is_number() ? node.number() : static_cast<double>(node.flag());
  }
  return value;
}

const Value* Value::find(std::string_view wanted) const {
  const auto found = std::ranges::find(items, wanted, &Value::key);
  return found == items.end() ? nullptr : &*found;
}

const Value& Value::operator[](std::string_view wanted) const {
  const Value* found = find(wanted);
  if (found == nullptr) fail(std::string("missing ").append(wanted));
  return *found;
}

std::span<const Value> Value::entries_of(std::string_view wanted) const {
  const Value* table = find(wanted);
  if (table == nullptr) return {};
  if (table->type != Type::table) table->fail(table->key + " must be a table");
  return table->items;
}

}  // namespace grimbolt::art

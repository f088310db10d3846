/*
 * Loads the sprite files and spells out each table into one sprite for every combination of its
 * variants. All files are loaded and their templates and variants indexed before any table is
 * expanded, so a sprite may use what a later file declares. Sprites and indexes point into the
 * loaded files, which therefore have to stay where they are.
 */
#include "bake/art/sprite_sources.h"

#include <fmt/core.h>

namespace grimbolt::art {
namespace {

constexpr std::string_view templates_key = "template";
constexpr std::string_view variants_key = "variants";

void add_all(std::span<const Value> tables, auto& known) {
  for (const Value& table : tables) {
    if (!known.emplace(table.key, &table).second) table.fail(table.key + " is declared twice");
  }
}

const auto& named(const auto& known, const std::string& name, const char* what, const Value& user) {
  const auto found = known.find(name);
  if (found == known.end()) user.fail(fmt::format("unknown {} {}", what, name));
  return found->second;
}

}  // namespace

SpriteSources::SpriteSources(const std::string& folder) {
  for (const std::string& path : files_below(folder, ".toml")) {
    // files_ is a deque, whose elements stay put as it grows; the pointers that add_all stores
    // depend on that.
    const Value& file = files_.emplace_back(Value::of(Node::load(path)));
    add_all(file.entries_of(templates_key), templates_);
    add_all(file.entries_of(variants_key), variants_);
  }
  for (const Value& file : files_) {
    for (const Value& table : file.items) {
      if (table.type != Value::Type::table) table.fail(table.key + " must be a table");
      if (table.key == templates_key || table.key == variants_key) continue;
      add_variants(table, table.entries_of("each"), {});
    }
  }
}

// Takes one axis at a time and recurses on the rest, so axes of 2 and 3 choices make 6 sprites,
// with the first axis changing slowest.
void SpriteSources::add_variants(const Value& table, std::span<const Value> axes,
                                 const Context& context) {
  if (axes.empty()) return add_sprite(table, context);
  const Value& axis = axes.front();
  // An axis given as text names a shared set of variants instead of listing its own.
  const Value& choices =
      axis.type == Value::Type::text ? *named(variants_, axis.text, "variants", axis) : axis;
  for (const Value& choice : choices.items) {
    // Each choice starts from a fresh copy, so its bindings do not leak into the next.
    Context chosen = context;
    if (choices.type == Value::Type::list) {
      chosen.bind(axis.key, choice);
    } else {
      // In a table of choices the key is itself a value: under the axis size, a choice small that
      // holds width 4 binds size to "small" and width to 4.
      const Value word{.source = choice.source, .type = Value::Type::text, .text = choice.key};
      chosen.bind(axis.key, std::make_shared<const Value>(word));
      for (const Value& given : choices.entries_of(choice.key)) chosen.bind(given.key, given);
    }
    add_variants(table, axes.subspan(1), chosen);
  }
}

void SpriteSources::add_sprite(const Value& table, const Context& context) {
  const Value* pattern = table.find("name");
  // Without a pattern each variant would take the table's key, and the second would fail below as
  // declared twice.
  const std::string name = pattern ? context.text(*pattern) : table.key;
  if (name.empty() || name.find(' ') != std::string::npos)
    table.fail("'" + name + "' is not a name");
  // The size before the push is the position the new sprite will have. Positions stay right when
  // the vector moves its elements, as pointers would not.
  if (!index_.emplace(name, sprites_.size()).second) table.fail(name + " is declared twice");
  sprites_.push_back({name, &table, context});
}

const SpriteSource& SpriteSources::sprite(const std::string& name, const Value& user) const {
  return sprites_[named(index_, name, "sprite", user)];
}

const Value& SpriteSources::template_named(const std::string& name, const Value& user) const {
  return *named(templates_, name, "template", user);
}

}  // namespace grimbolt::art

#pragma once

#include <deque>
#include <map>

#include "bake/art/context.h"

namespace grimbolt::art {

/// One sprite as it is declared: a table, and the parameters of its variant.
struct SpriteSource {
  std::string name;
  const Value* table;
  Context context;
};

/// Everything that the sprite files declare, with each family of variants spelt out.
class SpriteSources {
 public:
  explicit SpriteSources(const std::string& folder);

  const std::vector<SpriteSource>& sprites() const { return sprites_; }
  /// These fail at `user` if there is none of that name.
  const SpriteSource& sprite(const std::string& name, const Value& user) const;
  const Value& template_named(const std::string& name, const Value& user) const;

 private:
  using Tables = std::map<std::string, const Value*>;

  void add_variants(const Value& table, std::span<const Value> axes, const Context& context);
  void add_sprite(const Value& table, const Context& context);

  std::deque<Value> files_;
  Tables templates_;
  Tables variants_;
  std::vector<SpriteSource> sprites_;
  std::map<std::string, std::size_t> index_;
};

}  // namespace grimbolt::art

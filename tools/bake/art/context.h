#pragma once

#include <memory>
#include <utility>

#include "bake/art/keyframes.h"
#include "bake/art/quad.h"
#include "bake/art/value.h"

namespace grimbolt::art {

/// The frame and the parameters under which a value is read. It turns whatever was written, be it a
/// constant, a parameter, a formula or keyframes, into the number, point, colour or text that it
/// stands for there.
class Context {
 public:
  double frame = 0;
  double frames = 1;

  /// The value is read when it is used: at the frame of that use, but with the parameters of now.
  void bind(std::string_view name, const Value& value);
  void bind(std::string_view name, std::shared_ptr<const Value> value);
  bool has(std::string_view name) const { return find(name) != nullptr; }

  /// Follows `"$name"` to the value that was given, and the context in which to read that.
  std::pair<const Value&, Context> resolve(const Value& value) const;

  double number(const Value& value) const;
  /// One number stands for both x and y.
  Vec2 point(const Value& written) const;
  /// Written as `[left, top, right, bottom]`.
  Box box(const Value& written) const;
  Tint tint(const Value& written) const;
  std::string text(const Value& written) const;

  double number_or(const Value& table, std::string_view key, double otherwise) const;
  Vec2 point_or(const Value& table, std::string_view key, Vec2 otherwise) const;

 private:
  struct Binding;

  const Binding* find(std::string_view name) const;
  std::pair<const Value&, Context> parameter(std::string_view name, const Value& user) const;
  std::vector<Share> mixture(const Value& keyframes) const;
  double variable(std::string_view name, const Value& user) const;
  /// The text with each `${...}` in it replaced by its `filling`.
  std::string filled_in(const Value& pattern) const;
  std::string filling(const std::string& name_or_formula, const Value& pattern) const;

  std::shared_ptr<const Binding> latest_;
};

}  // namespace grimbolt::art

/*
 * Turns what a sprite file says into numbers, points, boxes, colours and texts for one frame. A
 * `$name` is followed through a chain of bindings, a formula goes to `evaluate`, which calls back
 * for its variables, and keyframes become a weighted sum of the values that `mixture_at` picks.
 * Each lookup returns the value together with the context it must be read in, so a reader has to
 * go on with that context and not with `*this`.
 */
#include "bake/art/context.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "bake/art/formula.h"
#include "bake/art/hex_colour.h"

namespace grimbolt::art {
namespace {

using Type = Value::Type;

// `$pos.x` does not count, because of its dot, so `point` hands it on to be read as a formula.
bool is_reference(std::string_view text) {
  const auto in_name = [](unsigned char c) { return c == '_' || std::isalnum(c) != 0; };
  return text.starts_with('$') && std::ranges::all_of(text.substr(1), in_name);
}

}  // namespace

// One link of a chain, newest first, that is never changed once made. Copies of a context share
// their links, so a binding added to one copy does not show in the others.
struct Context::Binding {
  std::string_view name;
  std::shared_ptr<const Value> value;
  std::shared_ptr<const Binding> earlier;
};

// Both the value and the characters behind `name` must outlive every context that holds this
// binding.
void Context::bind(std::string_view name, const Value& value) {
  bind(name, std::shared_ptr<const Value>(std::shared_ptr<void>(), &value));  // Not owned.
}

void Context::bind(std::string_view name, std::shared_ptr<const Value> value) {
  latest_ = std::make_shared<const Binding>(Binding{name, std::move(value), latest_});
}

// The newest binding of a name hides the earlier ones.
const Context::Binding* Context::find(std::string_view name) const {
  const Binding* binding = latest_.get();
  while (binding != nullptr && binding->name != name) binding = binding->earlier.get();
  return binding;
}

// The value is read with only the bindings made before its own, so a parameter can build on an
// outer one of the same name: with `x` as 2 outside and written as `x + 1` inside, the inner `x`
// is 3. Each step shortens the chain, so references cannot run in a circle.
std::pair<const Value&, Context> Context::parameter(std::string_view name,
                                                    const Value& user) const {
  const Binding* binding = find(name);
  if (binding == nullptr) user.fail(fmt::format("unknown parameter {}", name));
  Context then = *this;
  then.latest_ = binding->earlier;
  return then.resolve(*binding->value);
}

std::pair<const Value&, Context> Context::resolve(const Value& value) const {
  if (!is_reference(value.text)) return {value, *this};
  return parameter(std::string_view(value.text).substr(1), value);
}

std::vector<Share> Context::mixture(const Value& keyframes) const {
  const double loop = number_or(keyframes, "loop", 0);
  return mixture_at(keyframes, frame, loop == 1 ? frames : loop);  // `true` reads as 1.
}

// In a formula, `frame` and `frames` win over parameters of those names. `pos.x` reads the
// parameter `pos` as a point and takes its x.
double Context::variable(std::string_view name, const Value& user) const {
  if (name == "frame") return frame;
  if (name == "frames") return frames;
  const bool is_axis = name.ends_with(".x") || name.ends_with(".y");
  const auto [value, context] = parameter(is_axis ? name.substr(0, name.rfind('.')) : name, user);
  if (!is_axis) return context.number(value);
  const Vec2 both = context.point(value);
  return name.ends_with('x') ? both.x : both.y;
}

double Context::number(const Value& value) const {
  if (value.type == Type::number) return value.number;
  if (value.type == Type::list) value.fail("expected a number");
  if (value.type == Type::table) {
    double sum = 0;
    for (const Share& share : mixture(value)) sum += number(*share.value) * share.weight;
    return sum;
  }
  try {
    return evaluate(value.text, [&](std::string_view name) { return variable(name, value); });
  } catch (const FormulaError& error) {
    value.fail(fmt::format("in \"{}\": {}", value.text, error.what()));
  }
}

Vec2 Context::point(const Value& written) const {
  const auto [value, context] = resolve(written);
  if (value.type == Type::list) {
    if (value.items.size() != 2) value.fail("expected [x, y]");
    return {context.number(value.items[0]), context.number(value.items[1])};
  }
  if (value.type != Type::table) return Vec2{1, 1} * context.number(value);
  // Halfway between linear keys [0, 0] and [10, 20], both weights are 0.5 and the sum is [5, 10].
  Vec2 sum;
  for (const Share& share : context.mixture(value))
    sum += context.point(*share.value) * share.weight;
  return sum;
}

// Each side is read by itself, so it may be a formula or have keyframes of its own.
Box Context::box(const Value& written) const {
  const auto [value, context] = resolve(written);
  const std::vector<Value>& sides = value.items;
  if (sides.size() != 4) value.fail("expected [left, top, right, bottom]");
  return {context.number(sides[0]), context.number(sides[1]), context.number(sides[2]),
          context.number(sides[3])};
}

Tint Context::tint(const Value& written) const {
  const auto [value, context] = resolve(written);
  if (value.type != Type::table) {
    const std::optional<Colour> colour = parse_hex(context.text(value));
    if (!colour) value.fail("expected a colour such as \"#ffc52e\"");
    constexpr double full = Colour::full;
    return {colour->red / full, colour->green / full, colour->blue / full};
  }
  // Some eases give weights below 0 or above 1, so a channel of the sum can leave that range too.
  Tint sum{0, 0, 0};
  for (const Share& share : context.mixture(value)) {
    const Tint key = context.tint(*share.value);
    sum.red += key.red * share.weight;
    sum.green += key.green * share.weight;
    sum.blue += key.blue * share.weight;
  }
  return sum;
}

std::string Context::text(const Value& written) const {
  const auto [value, context] = resolve(written);
  if (value.type == Type::list) value.fail("expected a text");
  if (value.type == Type::number) return fmt::format("{}", value.number);
  // Texts cannot be blended, so the key that was passed last counts alone.
  if (value.type == Type::table) return context.text(*context.mixture(value).front().value);
  return context.filled_in(value);
}

// With `side` bound to `left`, "arm_${side}" becomes "arm_left".
std::string Context::filled_in(const Value& pattern) const {
  constexpr std::string_view opening = "${";
  std::string result = pattern.text;
  for (std::size_t open = 0; (open = result.find(opening, open)) != std::string::npos;) {
    const std::size_t close = result.find('}', open);
    if (close == std::string::npos) pattern.fail("a ${ is not closed");
    const std::size_t inside = open + opening.size();
    result.replace(open, close + 1 - open, filling(result.substr(inside, close - inside), pattern));
  }
  return result;
}

// A bound name is tried first, because its value may be a text, which a formula cannot yield. The
// rest is worked out as a formula that carries the pattern's source.
std::string Context::filling(const std::string& name_or_formula, const Value& pattern) const {
  if (has(name_or_formula)) {
    const auto [value, context] = parameter(name_or_formula, pattern);
    return context.text(value);
  }
  const Value formula{.source = pattern.source, .type = Type::text, .text = name_or_formula};
  return fmt::format("{}", number(formula));
}

double Context::number_or(const Value& table, std::string_view key, double otherwise) const {
  const Value* value = table.find(key);
  return value ? number(*value) : otherwise;
}

Vec2 Context::point_or(const Value& table, std::string_view key, Vec2 otherwise) const {
  const Value* value = table.find(key);
  return value ? point(*value) : otherwise;
}

}  // namespace grimbolt::art

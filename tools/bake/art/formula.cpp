/*
 * Works out a formula in one pass, without building a tree. `evaluate` makes a `Reader`, whose
 * methods call each other from the loosest operators to the tightest: comparison, sum, product,
 * factor. They all eat from the front of the same unread text, so the order of their calls is the
 * grammar. In `2 + 3 * 4 > 10` the sum takes 2, the product gives 12, and 14 > 10 yields 1.
 */
#include "bake/art/formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/core/geometry.h"

namespace grimbolt::art {
namespace {

/// A number in [0, 1) that looks like chance, but is the same for the same seed.
double noise(double seed) {
  // Seeds are told apart in steps of a thousandth: 1 and 1.0004 both round to 1000 and give the
  // same noise.
  constexpr double seeds_to_a_unit = 1000;
  // Each round folds the high bits into the low ones, and the multiplication carries them up again.
  constexpr int rounds = 3;
  constexpr int fold = 29;
  // An odd factor has an inverse modulo 2^64, so the multiplication never merges two different
  // states.
  constexpr std::uint64_t odd_constant = 0x9e3779b97f4a7c15;
  constexpr int half_of_the_bits = 32;
  // Adding 1 keeps seed 0 from starting with all bits clear, which the rounds could never change.
  auto bits = static_cast<std::uint64_t>(std::llround(seed * seeds_to_a_unit)) + 1;
  for (int round = 0; round < rounds; ++round) bits = (bits ^ (bits >> fold)) * odd_constant;
  // 32 bits fit a double exactly, so the result cannot round up to 1.
  return std::ldexp(static_cast<double>(bits >> half_of_the_bits), -half_of_the_bits);
}

double one_if(bool holds) { return holds ? 1 : 0; }

// `apply` reads `arity` numbers through a bare pointer, so the count must be checked before the
// call.
struct Function {
  std::string_view name;
  std::size_t arity;
  double (*apply)(const double* x);
};

// In `clamp` the upper bound is applied last and wins if the two bounds are the wrong way round.
constexpr Function functions[] = {
    {"sin", 1, [](const double* x) { return -unit_vector(x[0]).y; }},
    {"cos", 1, [](const double* x) { return unit_vector(x[0]).x; }},
    {"abs", 1, [](const double* x) { return std::abs(x[0]); }},
    {"floor", 1, [](const double* x) { return std::floor(x[0]); }},
    {"sqrt", 1, [](const double* x) { return std::sqrt(x[0]); }},
    {"noise", 1, [](const double* x) { return noise(x[0]); }},
    {"pow", 2, [](const double* x) { return std::pow(x[0], x[1]); }},
    {"min", 2, [](const double* x) { return std::min(x[0], x[1]); }},
    {"max", 2, [](const double* x) { return std::max(x[0], x[1]); }},
    {"clamp", 3, [](const double* x) { return std::min(std::max(x[0], x[1]), x[2]); }},
};

/// Descends by precedence, working the value out as it reads.
class Reader {
 public:
  Reader(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  double whole() {
    const double value = comparison();
    // Only one comparison is read per level, so `1 < 2 < 3` ends up here with `< 3` left over.
    if (!rest_.empty()) throw FormulaError(fmt::format("cannot read '{}'", rest_));
    // Catches a division by zero that reaches the result.
    if (!std::isfinite(value)) throw FormulaError("the result is not a number");
    return value;
  }

 private:
  double comparison() {
    const double left = sum();
    if (take("==")) return one_if(left == sum());
    if (take("!=")) return one_if(left != sum());
    // The two-character signs go before `<` and `>`, which would otherwise match their first half
    // and leave the `=` behind.
    if (take("<=")) return one_if(left <= sum());
    if (take(">=")) return one_if(left >= sum());
    if (take("<")) return one_if(left < sum());
    if (take(">")) return one_if(left > sum());
    return left;
  }

  double sum() {
    for (double value = product();;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take("*")) {
        value *= factor();
      } else if (take("/")) {
        value /= factor();
      } else if (take("%")) {
        const double period = factor();
        // The remainder takes the sign of the period, unlike that of `fmod`: -1 % 4 is -1 - 4 * -1
        // = 3. A cycle therefore runs on evenly below zero.
        value -= period * std::floor(value / period);
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take("-")) return -factor();
    if (take("(")) return closed(comparison());
    // Letters are caught before `from_chars`, which would read `inf` and `nan` as numbers.
    if (take("$") || (!rest_.empty() && is_letter(rest_.front()))) return named();
    double number = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) throw FormulaError(fmt::format("expected a number at '{}'", rest_));
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  double named() {
    const auto in_name = [](char c) { return is_letter(c) || c == '.' || (c >= '0' && c <= '9'); };
    const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, in_name));
    rest_.remove_prefix(name.size());
    // Only a bracket makes a name a function, so a parameter may be called `min` as well.
    if (!take("(")) return variables_(name);

    std::vector<double> arguments{comparison()};
    while (take(",")) arguments.push_back(comparison());
    const Function* function = std::ranges::find(functions, name, &Function::name);
    if (function == std::end(functions) || function->arity != arguments.size()) {
      throw FormulaError(fmt::format("no function {} of {} numbers", name, arguments.size()));
    }
    return closed(function->apply(arguments.data()));
  }

  // The caller's argument is worked out first, so its text is already eaten when the bracket is
  // looked for.
  double closed(double value) {
    if (!take(")")) throw FormulaError("a bracket is not closed");
    return value;
  }

  // Leading spaces go even when the symbol does not match. `factor` and `whole` rely on this, as
  // they then look at the text directly.
  bool take(std::string_view symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  static bool is_letter(char c) {
    return c == '_' || std::isalpha(static_cast<unsigned char>(c)) != 0;
  }

  // What is still unread.
  std::string_view rest_;
  const Variables& variables_;
};

}  // namespace

double evaluate(std::string_view formula, const Variables& variables) {
  return Reader(formula, variables).whole();
}

}  // namespace grimbolt::art

#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace grimbolt::art {

class FormulaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Variables = std::function<double(std::string_view name)>;

/// Works out arithmetic such as `3 * sin(frame * 45) - lift`. Throws a `FormulaError`.
double evaluate(std::string_view formula, const Variables& variables);

}  // namespace grimbolt::art

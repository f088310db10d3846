#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/notice.h"

namespace grimbolt {

struct FormField {
  std::string name;
  std::string value;  ///< As it is meant: the client encodes it.

  bool operator==(const FormField&) const = default;
};
using Form = std::vector<FormField>;

/// A web client that never holds up a step.
class Http {
 public:
  virtual ~Http() = default;

  /// Posts the fields, form-encoded and in their order. Answered by a `WebReply` with this id.
  virtual RequestId post(std::string_view url, const Form& form) = 0;
  /// Moves the requests on as far as they go without waiting.
  virtual void poll() = 0;
};

}  // namespace grimbolt

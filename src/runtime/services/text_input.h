#pragma once

#include <string>

namespace grimbolt {

struct TextPrompt {
  std::string prompt;
  std::string confirm;
  std::string cancel;

  bool operator==(const TextPrompt&) const = default;
};

/// The device's dialog for typing one line.
class TextInput {
 public:
  virtual ~TextInput() = default;

  /// Answered by a `TextEntered` if it is confirmed, and by nothing if it is cancelled.
  virtual void ask(const TextPrompt& prompt) = 0;
};

}  // namespace grimbolt

#pragma once

#include "app/local_services/overlay.h"
#include "runtime/services/notice.h"
#include "runtime/services/text_input.h"

namespace grimbolt {

/// Asks for a line of text in a dialog over the game.
class LocalTextInput final : public TextInput {
 public:
  LocalTextInput(OverlaySlot& overlay, NoticeQueue& notices)
      : overlay_(overlay), notices_(notices) {}

  void ask(const TextPrompt& prompt) override;

 private:
  OverlaySlot& overlay_;
  NoticeQueue& notices_;
};

}  // namespace grimbolt

#include "app/desktop/dialog_keys.h"

#include <SDL_events.h>

#include <optional>

#include "app/local_services/overlay.h"

namespace grimbolt {
namespace {

std::optional<DialogKey> dialog_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return DialogKey::erase;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return DialogKey::confirm;
    case SDLK_ESCAPE: return DialogKey::cancel;
    default: return std::nullopt;
  }
}

}  // namespace

bool pass_to_overlay(const SDL_Event& event, Overlay* overlay) {
  if (overlay == nullptr) return false;
  if (event.type == SDL_TEXTINPUT) {
    overlay->type(event.text.text);
    return true;
  }
  const auto key = event.type == SDL_KEYDOWN ? dialog_key(event.key.keysym.sym) : std::nullopt;
  if (key) overlay->press(*key);
  return key.has_value();
}

void match_text_input(const Overlay* overlay) {
  const bool wanted = overlay != nullptr && overlay->takes_text();
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace grimbolt

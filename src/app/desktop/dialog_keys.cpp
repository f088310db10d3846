#include "app/desktop/dialog_keys.h"

#include <SDL_events.h>

#include "app/local_services/local_services.h"
#include "runtime/platform/window.h"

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

/// True if the overlay took the event.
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

/// Has the system's text input, and with it any on-screen keyboard, on only while it is needed.
void match_text_input(const Overlay* overlay) {
  const bool wanted = overlay != nullptr && overlay->takes_text();
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

std::optional<Input> next_input(Window& window, const LocalServices& services) {
  match_text_input(services.overlay());
  return window.next_input(
      [&](const SDL_Event& event) { return pass_to_overlay(event, services.overlay()); });
}

}  // namespace grimbolt

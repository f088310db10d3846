/*
 * Turns SDL's finger, mouse and key events into calls on `Touches`, so that the game sees one kind
 * of press. `record` picks a handler by the event's type, and the handler drops echoes, converts
 * the place from the window to the view and passes it on. Only presses are tested against the
 * view; moves and releases go through from anywhere.
 */
#include "runtime/platform/touch_events.h"

#include <SDL.h>

namespace grimbolt {
namespace {

constexpr Touches::Finger mouse_finger = -1;

// SDL repeats each touch as a mouse event, and may repeat the mouse as a touch. Both echoes are
// marked as such and left out.

void record_finger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox,
                   Touches& touches) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives a finger's place as a fraction of the window: 0.5 across a window 1280 wide is 640.
  const Vec2 size = letterbox.window_size();
  const Vec2 at = letterbox.to_view({event.x * size.x, event.y * size.y});
  if (event.type == SDL_FINGERMOTION) touches.move(event.fingerId, at);
  // Not limited to the view, or a finger that was pressed inside and lifted over a bar would stay
  // down.
  if (event.type == SDL_FINGERUP) touches.release(event.fingerId, at);
  if (event.type == SDL_FINGERDOWN && view.contains(at)) touches.press(event.fingerId, at);
}

void record_button(const SDL_MouseButtonEvent& event, const Letterbox& letterbox,
                   Touches& touches) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const Vec2 at = letterbox.to_view({double(event.x), double(event.y)});
  const bool left = event.button == SDL_BUTTON_LEFT;
  // A right button's release falls through here unused, as its press is complete in itself.
  if (event.type == SDL_MOUSEBUTTONUP) {
    if (left) touches.release(mouse_finger, at);
  } else if (view.contains(at)) {
    if (left) touches.press(mouse_finger, at);
    if (event.button == SDL_BUTTON_RIGHT) touches.right_press(at);
  }
}

void record_motion(const SDL_MouseMotionEvent& event, const Letterbox& letterbox,
                   Touches& touches) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  touches.move(mouse_finger, letterbox.to_view({double(event.x), double(event.y)}));
}

void record_key_release(SDL_Keycode key, Touches& touches) {
  // Both Enter keys, the main one and the keypad's, count as the same key.
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) touches.release_key(Key::enter);
}

}  // namespace

void record(const SDL_Event& event, const Letterbox& letterbox, Touches& touches) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: record_finger(event.tfinger, letterbox, touches); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: record_button(event.button, letterbox, touches); break;
    case SDL_MOUSEMOTION: record_motion(event.motion, letterbox, touches); break;
    case SDL_KEYUP: record_key_release(event.key.keysym.sym, touches); break;
    default: break;
  }
}

}  // namespace grimbolt

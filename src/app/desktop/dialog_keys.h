#pragma once

union SDL_Event;

namespace grimbolt {

class Overlay;

/// Hands a typed text or an editing key to the overlay, if one is open. True if it was one of
/// these.
bool pass_to_overlay(const SDL_Event& event, Overlay* overlay);

/// Has the system's text input, and with it any on-screen keyboard, on only while it is needed.
void match_text_input(const Overlay* overlay);

}  // namespace grimbolt

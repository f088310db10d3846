/*
 * Queues made-up SDL text and key events on an unseen window and lets a game step pass them
 * through the dialog into a textbox scene. What was typed is then looked for in the game's state
 * and in the save file.
 */
#include "app/desktop/dialog_keys.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "app/local_services/local_services.h"
#include "frontend/progress/save_file.h"
#include "frontend/web/textbox.h"
#include "runtime/platform/window.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

Window unseen_window() {
  // Has to come before the window is built, since SDL picks its video driver when video starts.
  // The override priority beats a driver set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return {"test", BAKED_ASSETS};
}

void push(SDL_Event event) { SDL_PushEvent(&event); }

void type(const char* utf8) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
  push(event);
}

void strike(SDL_Keycode key) {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    push({.key = {.type = type, .keysym = {.sym = key}}});
  }
}

TEST(DialogKeys, ANicknameIsTypedOnlyWhileItsDialogIsOpen) {
  Window window = unseen_window();
  OfflineServices device;
  LocalServices local(content().settings, device.storage, device.notices);
  SilentAudio audio;
  Game game(content(), local.with(device.http, device.calendar), audio, 1);
  game.open({"nickname", [](Scene& scene) { scene.spawn<Textbox>(view.centre()); }});
  const auto step = [&] { local.step(game, next_input(window, local).value()); };
  const auto tap_the_box = [&] { local.step(game, Input::tap(view.centre())); };

  tap_the_box();
  type("Ada");
  // Escape closes the dialog and drops "Ada", so the text queued after it has nowhere to go.
  strike(SDLK_ESCAPE);
  step();
  type("unheard");
  step();
  EXPECT_EQ(game.state().globals.name, default_nickname);
  EXPECT_FALSE(SDL_IsTextInputActive());

  tap_the_box();
  type("Çağş");
  // Takes away the whole "ş", which is two bytes in UTF-8. "Çağş" becomes "Çağ", and "rı" then
  // makes it "Çağrı".
  strike(SDLK_BACKSPACE);
  type("rı");
  step();
  EXPECT_TRUE(SDL_IsTextInputActive());

  // The key's press confirms the dialog, and its release reaches the box.
  strike(SDLK_RETURN);
  step();
  EXPECT_THAT(device.storage.read(save_file_name).value(), testing::HasSubstr("NickName=Çağrı\n"));
}

}  // namespace
}  // namespace grimbolt

/*
 * Checks how window events become game input. The touch tests record SDL events straight into
 * `Touches` through a letterbox, and the window tests send them through SDL's queue and
 * `next_input()`. The pacer is tested on times made up by the test, so nothing there waits.
 */
#include "runtime/platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "runtime/platform/touch_events.h"

namespace grimbolt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}};
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}

/// In a window that shows the view at half its size, between bars of 180.
Input input_of(std::initializer_list<SDL_Event> events) {
  Touches touches;
  for (const SDL_Event& event : events) record(event, Letterbox({1000, 360}), touches);
  return touches.take();
}

TEST(TouchEvents, FingersAndTheMouseWorkAtOnceInViewUnits) {
  const Input input = input_of(
      {finger(SDL_FINGERDOWN, 0, 0.5, 0.5), finger(SDL_FINGERDOWN, 1, 0.25, 0),
       button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 190, 20),
       button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 30),
       button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 200, 30), finger(SDL_FINGERUP, 1, 0, 0)});
  // The first finger is at 0.5 × 1000 = 500 pixels, which is 320 past the bar and so 640 in the
  // view. The mouse at 190 is 10 past it, hence 20.
  EXPECT_THAT(input.taps, ElementsAre(Vec2{640, 360}, Vec2{140, 0}, Vec2{20, 40}));
  EXPECT_THAT(input.right_presses, ElementsAre(Vec2{40, 60}));
  // A release counts even on a bar: (0 − 180) × 2 = −360. The right button's release is not among
  // them.
  EXPECT_THAT(input.releases, ElementsAre(Vec2{-360, 0}));
}

TEST(TouchEvents, EchoesAndPressesOnTheBarsDoNotCount) {
  // SDL marks a touch made from the mouse, and a mouse press made from a touch, with these ids.
  // The other two presses lie outside the view, which spans 180 to 820.
  EXPECT_TRUE(input_of({finger(SDL_FINGERDOWN, 0, 0.5, 0.5, SDL_MOUSE_TOUCHID),
                        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 20, SDL_TOUCH_MOUSEID),
                        finger(SDL_FINGERDOWN, 0, 0.9, 0.5),
                        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20)})
                  .empty());
}

TEST(Pacer, HoldsTheRateButDoesNotRaceAfterAHiccup) {
  Pacer pacer;
  const auto start = pacer.next_step(Pacer::Clock::time_point(1h));
  auto step = start;
  // The one late call, by 40 ms, is made up for by the later steps, so the total is still exactly
  // thirty periods.
  for (int i = 0; i < 30; ++i) step = pacer.next_step(step + (i == 7 ? 40ms : 5ms));
  EXPECT_EQ(step - start, 30 * Pacer::period);

  // Two seconds are too much to make up, so the schedule starts afresh from the current time.
  const auto resumed = pacer.next_step(step + 2s);
  EXPECT_EQ(resumed, step + 2s);
  EXPECT_EQ(pacer.next_step(resumed + 1ms), resumed + Pacer::period);
}

/// On SDL's display for nobody, which is 1024 × 768.
struct WindowTest : testing::Test {
  WindowTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
};

TEST_F(WindowTest, TheFirstWindowFitsTheDisplayInTheShapeOfTheView) {
  Window window("test", BAKED_ASSETS);
  // The view's shape at a width of 1024 is 576 high, so this is the window's middle.
  SDL_Event press = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 512, 288);
  SDL_PushEvent(&press);
  EXPECT_THAT(window.next_input().value().taps, ElementsAre(Vec2{640, 360}));
}

TEST_F(WindowTest, AFilterKeepsEventsFromTheGameAndASignalEndsIt) {
  Window window("test", BAKED_ASSETS);
  // The scale is 1024 / 1280 = 0.8, so the press lands at (10, 20) in the view.
  SDL_Event press = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 8, 16);
  const auto take_all = [](const SDL_Event& /*event*/) { return true; };

  SDL_PushEvent(&press);
  EXPECT_TRUE(window.next_input(take_all).value().empty());
  SDL_PushEvent(&press);
  EXPECT_THAT(window.next_input().value().taps, ElementsAre(Vec2{10, 20}));
  // The signal ends the input even though the filter takes every event.
  std::raise(SIGTERM);
  EXPECT_FALSE(window.next_input(take_all));
}

}  // namespace
}  // namespace grimbolt

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/input/input.h"
#include "runtime/platform/device_canvas.h"
#include "runtime/platform/pacer.h"
#include "runtime/platform/sdl_device.h"

union SDL_Event;
struct SDL_Window;

namespace grimbolt {

/// The game's window: it shows the view at any size and density, gathers the player's input, and
/// keeps the pace of the steps.
///
///     while (const std::optional<Input> input = window.next_input()) {
///       game.step(*input);
///       window.show([&](Canvas& canvas) { game.draw(canvas); });
///     }
class Window {
 public:
  /// Sees each event first, and keeps it from the game by returning true.
  using EventFilter = std::function<bool(const SDL_Event&)>;

  /// Throws a `std::runtime_error` if there is no display, and an `AssetError` for the art.
  Window(const std::string& title, const std::string& asset_folder);

  /// Waits until the next step is due. Nothing once the window is closed, or the program is
  /// interrupted or told to end.
  std::optional<Input> next_input(const EventFilter& filter = {});
  void show(const std::function<void(Canvas&)>& draw);

 private:
  /// Holds SDL's video open for as long as the window needs it.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  SdlDevice device_;
  DeviceCanvas canvas_;
  Touches touches_;
  Pacer pacer_;
};

}  // namespace grimbolt

#include "runtime/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "runtime/platform/touch_events.h"
#include "runtime/platform/window_icon.h"

namespace grimbolt {
namespace {

constexpr int least_width = 320;
constexpr int least_height = 180;

template <class Handle>
Handle* checked(Handle* handle) {
  if (handle != nullptr) return handle;
  throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and would try Wayland even
/// outside a session, where its library prints a complaint of its own.
const char* drivers_with_a_display() {
  const bool in_session = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
  return in_session ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// The view's size, or less in its shape, in the middle of what the system's panels leave of the
/// first display: a small screen would show little of a larger window, and hide its close button.
SDL_Rect first_place() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(/*displayIndex=*/0, &usable) != 0 || SDL_RectEmpty(&usable)) {
    usable = {.w = int(view.width()), .h = int(view.height())};
  }
  const double scale = std::min({1.0, usable.w / view.width(), usable.h / view.height()});
  const int width = int(view.width() * scale);
  const int height = int(view.height() * scale);
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

SDL_Window* open_window(const std::string& title) {
  const SDL_Rect place = first_place();
  SDL_Window* window = checked(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_SetWindowMinimumSize(window, least_width, least_height);
  return window;
}

/// In the units of the mouse, of which a dense display has fewer than it has pixels.
Letterbox in_points(SDL_Window* window) {
  SDL_Point size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  return Letterbox({double(size.x), double(size.y)});
}

Letterbox in_pixels(SDL_Renderer* renderer) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  return Letterbox({double(size.x), double(size.y)});
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers_with_a_display());  // Unless the player names one.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("Cannot open a window: there is no display.");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, const std::string& asset_folder)
    : window_(open_window(title), SDL_DestroyWindow),
      renderer_(checked(SDL_CreateRenderer(window_.get(), /*index=*/-1, /*flags=*/0)),
                SDL_DestroyRenderer),
      device_(renderer_.get()),
      canvas_(device_, asset_folder) {
  show_icon(window_.get(), renderer_.get(), canvas_);
}

std::optional<Input> Window::next_input(const EventFilter& filter) {
  std::this_thread::sleep_until(pacer_.next_step(Pacer::Clock::now()));
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // SDL tells of SIGINT and SIGTERM in the same way as of the window's closing.
    if (event.type == SDL_QUIT) return std::nullopt;
    if (event.type == SDL_RENDER_TARGETS_RESET) canvas_.lose_targets();
    if (event.type == SDL_RENDER_DEVICE_RESET) canvas_.reload();
    if (!filter || !filter(event)) record(event, in_points(window_.get()), touches_);
  }
  return touches_.take();
}

void Window::show(const std::function<void(Canvas&)>& draw) {
  // Waiting for the display would hold the steps up: some systems let a window that nobody sees
  // show a picture only once a second.
  if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) return;
  SDL_Renderer* const renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);

  const Letterbox letterbox = in_pixels(renderer);
  const Box area = letterbox.area();
  const SDL_Rect viewport{int(area.left), int(area.top), int(area.width()), int(area.height())};
  SDL_RenderSetViewport(renderer, &viewport);
  canvas_.set_density(letterbox.scale());
  draw(canvas_);
  canvas_.end_picture();
  // SDL would measure the fingers' places by a viewport that was left set.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderPresent(renderer);
}

}  // namespace grimbolt

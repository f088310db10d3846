// What the desktop tests need of an X display that has no window manager and nobody looking at it.
//
//     window_tool close WINDOW          asks the window to close, as its close button would
//     window_tool shows WINDOW PICTURE  succeeds if the screen shows that PNG where the window is

#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

bool ask_to_close(Display* display, Window window) {
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = window,
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  return XSendEvent(display, window, False, NoEventMask, &event) != 0;
}

/// Of two colours written as 0xRRGGBB. No two renderers round alike.
bool alike(unsigned long first, unsigned long second) {
  constexpr int tolerance = 24;
  const auto channel_alike = [&](int shift) {
    return std::abs(Uint8(first >> shift) - Uint8(second >> shift)) <= tolerance;
  };
  return channel_alike(0) && channel_alike(8) && channel_alike(16);
}

bool shows(Display* display, Window window, const std::string& png) {
  // The game moves and the picture does not. Two different screens share a quarter at most.
  constexpr double enough = 0.7;
  const Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
  if (!loaded) return false;
  const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_XRGB8888, 0),
                        SDL_FreeSurface);
  const auto* expected = static_cast<const Uint32*>(picture->pixels);

  XImage* const seen = XGetImage(display, window, 0, 0, picture->w, picture->h, AllPlanes, ZPixmap);
  double matches = 0;
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x)
      matches += alike(XGetPixel(seen, x, y), *expected++) ? 1 : 0;
  }
  XDestroyImage(seen);

  const double share = matches / (picture->w * picture->h);
  fmt::print("{:.1f}% of {} is on the screen\n", 100 * share, png);
  return share >= enough;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display || words.size() < 2) return EXIT_FAILURE;

  const Window window = std::strtoul(words[1].c_str(), nullptr, 0);
  const bool succeeded = words[0] == "close" ? ask_to_close(display.get(), window)
                                             : shows(display.get(), window, words.back());
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

// What the desktop tests need of an X display that has no window manager and nobody looking at it.
//
//     window_tool close WINDOW          asks the window to close, as its close button would
//     window_tool shows WINDOW PICTURE  succeeds if the screen shows that PNG where the window is
//     window_tool icon WINDOW ASSETS    succeeds if the window's icon is the game's, as those
//                                       assets draw it

#include <SDL_image.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/snapshot.h"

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

/// The icon that the window hands the system: its width and height, then a pixel 0xAARRGGBB in each
/// long, whose upper half is noise. Empty if it has none.
std::vector<unsigned long> icon_of(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  if (XGetWindowProperty(display, window, icon, 0, LONG_MAX, False, XA_CARDINAL, &type, &format,
                         &count, &left, &data) != Success ||
      data == nullptr) {
    return {};
  }
  const auto* longs = reinterpret_cast<const unsigned long*>(data);
  std::vector<unsigned long> values(longs, longs + count);
  XFree(data);
  return values;
}

bool shows_icon(Display* display, Window window, const std::string& assets) {
  constexpr double enough = 0.95;
  const std::vector<unsigned long> icon = icon_of(display, window);
  if (icon.size() < 2 || icon.size() != 2 + icon[0] * icon[1]) return false;
  const int side = int(icon[0]);

  grimbolt::Snapshot expected(assets, 1, {double(side), double(side)});
  expected.canvas().sprite(grimbolt::SpriteId("spr_window_icon"), {});
  const grimbolt::Image& picture = expected.picture();
  double matches = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Both as they look on black, which the picture starts as.
      const unsigned long pixel = icon[2 + std::size_t(y) * side + x];
      const auto on_black = [&](int shift) {
        return ((pixel >> shift) & 0xFF) * ((pixel >> 24) & 0xFF) / 0xFF;
      };
      const grimbolt::Colour drawn = picture.at(x, y);
      const unsigned long seen = on_black(16) << 16 | on_black(8) << 8 | on_black(0);
      matches +=
          alike(seen, (unsigned long)drawn.red << 16 | drawn.green << 8 | drawn.blue) ? 1 : 0;
    }
  }
  const double share = matches / (side * side);
  fmt::print("{:.1f}% of the {}-pixel icon is the game's\n", 100 * share, side);
  return share >= enough;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display || words.size() < 2) return EXIT_FAILURE;

  const Window window = std::strtoul(words[1].c_str(), nullptr, 0);
  const bool succeeded = words[0] == "close"  ? ask_to_close(display.get(), window)
                         : words[0] == "icon" ? shows_icon(display.get(), window, words.back())
                                              : shows(display.get(), window, words.back());
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

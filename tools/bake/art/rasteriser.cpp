/*
 * Draws a part with librsvg and Cairo straight into an image's pixels. A part with a cut is drawn
 * through just that window; any other is drawn round an estimate of its bounds, again with a wider
 * margin while paint touches the edge, and then cropped. Both ways pass through draw, whose size
 * limit also puts an end to the widening. Colours are bled into the clear pixels last, once the
 * picture has its final edges.
 */
#include "bake/art/rasteriser.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <memory>

namespace grimbolt::art {
namespace {

using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Trimming may yet bring such a picture within a page.
constexpr int longest_untrimmed_side = 2 * page_side;

void check(const PartSource& part, GError* error) {
  if (error == nullptr) return;
  // The message is copied first, for it is freed with the error, and fail throws.
  const std::string problem = error->message;
  g_error_free(error);
  part.fail(problem);
}

// Wraps the part in a document whose view box is the window, so the window fills whatever viewport
// it is rendered to. No aspect ratio is kept, since rounding to whole pixels may stretch the two
// sides by slightly different amounts. The stroke settings are inherited, so a part can override
// them.
Drawing open(const PartSource& part, const Box& window) {
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="{} {} {} {}" preserveAspectRatio="none" overflow="visible" )"
      R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
      window.left, window.top, window.width(), window.height(), part.svg);
  GError* error = nullptr;
  Drawing drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  check(part, error);
  return drawing;
}

/// Roughly what the part covers: blurs reach farther, and clipped shapes less far.
Box estimate_bounds(const PartSource& part) {
  constexpr double side = 256;
  // The viewport is as large as the view box, so one pixel is one unit and the ink comes back in
  // the part's own units.
  const RsvgRectangle viewport{0, 0, side, side};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(open(part, {0, 0, side, side}).get(),
                                     ("#" + part.name).c_str(), &viewport, &ink, nullptr, &error);
  check(part, error);
  return Box{0, 0, ink.width, ink.height}.moved({ink.x, ink.y});
}

/// Cairo packs a pixel into one word, with its colours multiplied by its opacity.
Colour from_cairo(Colour stored) {
  // Counted from the low end of the word, so the shift is right whatever the byte order of the
  // machine.
  enum Byte { blue, green, red, alpha };
  const auto byte = [word = std::bit_cast<std::uint32_t>(stored)](Byte place) {
    return static_cast<std::uint8_t>(word >> (place * CHAR_BIT));
  };
  const std::uint8_t opacity = byte(alpha);
  // Clear pixels must leave here, for the opacity is the divisor below.
  if (opacity == 0) return colours::transparent;
  const auto channel = [&](Byte place) {
    // Adding half the divisor rounds to the nearest. With full at 255, a stored 64 under an
    // opacity of 128 gives (16320 + 64) / 128 = 128.
    return static_cast<std::uint8_t>((byte(place) * Colour::full + opacity / 2) / opacity);
  };
  return {channel(red), channel(green), channel(blue), opacity};
}

Picture draw(const PartSource& part, const Box& window) {
  // At least one pixel each way, so that a very thin window still gives an image.
  const double width = std::max(1.0, std::round(window.width() * part.scale));
  const double height = std::max(1.0, std::round(window.height() * part.scale));
  if (std::max(width, height) > longest_untrimmed_side) part.fail("is too large for the atlas");

  Image image(static_cast<int>(width), static_cast<int>(height));
  const Drawing drawing = open(part, window);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
      image.height, image.width * int{sizeof(Colour)});
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, width, height};
  GError* error = nullptr;
  rsvg_handle_render_document(drawing.get(), context, &viewport, &error);
  // Both are released before the error is checked, because check may throw; the surface must also
  // be done with the pixels before they are converted below.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  check(part, error);

  for (Colour& pixel : image.pixels) pixel = from_cairo(pixel);
  return {std::move(image), window};
}

/// The pixels that are not clear; its width is negative if there are none.
Box painted_area(const Image& image) {
  // Starts inside out, so that the first painted pixel sets all four sides: a lone one at 3, 4
  // gives the area from 3, 4 to 4, 5.
  Box area{double(image.width), double(image.height), 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).alpha > 0)
        area = area.joined(Box{0, 0, 1, 1}.moved({double(x), double(y)}));
    }
  }
  return area;
}

// The area is in whole pixels and must lie within the picture. Its box goes back to units: with a
// window that starts at -20 and a scale of 2, an area that starts at pixel 6 lies at -20 + 3 =
// -17.
Picture cropped(const Picture& whole, const Box& area, double scale) {
  Image image(static_cast<int>(area.width()), static_cast<int>(area.height()));
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&whole.image.at(int(area.left), int(area.top) + y), image.width, &image.at(0, y));
  }
  const Box box{area.left / scale, area.top / scale, area.right / scale, area.bottom / scale};
  return {std::move(image), box.moved({whole.box.left, whole.box.top})};
}

/// Draws with ever more room round the estimate, until no paint reaches the edge.
Picture draw_trimmed(const PartSource& part) {
  constexpr double first_margin_pixels = 4;
  constexpr double margin_growth = 4;
  const Box bounds = estimate_bounds(part);
  // Puts the window's edges on whole pixels, so that drawing does not stretch it and cropped can
  // divide by the scale. At a scale of 2, 3.3 units become 7 pixels, or 3.5 units.
  const auto on_grid = [&](double units) { return std::round(units * part.scale) / part.scale; };
  // The margin goes 4, 16, 64 pixels and so on, until the paint is clear of the edges or draw
  // fails because the picture is too large.
  for (double margin = first_margin_pixels / part.scale;; margin *= margin_growth) {
    const Box loose = bounds.grown(margin);
    const Picture whole = draw(part, {on_grid(loose.left), on_grid(loose.top), on_grid(loose.right),
                                      on_grid(loose.bottom)});
    const Box area = painted_area(whole.image);
    if (area.width() <= 0) part.fail("draws nothing");
    const bool cut_off = area.left == 0 || area.top == 0 || area.right == whole.image.width ||
                         area.bottom == whole.image.height;
    // Paint that touches no edge has at least one clear pixel on each side, so growing the area by
    // one stays within the picture.
    if (!cut_off) return cropped(whole, area.grown(part.tile ? 0 : 1), part.scale);
  }
}

Colour most_opaque_near(const Image& image, int x, int y) {
  Colour best = colours::transparent;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
      if (image.at(column, row).alpha > best.alpha) best = image.at(column, row);
    }
  }
  return best;
}

/// Gives each clear pixel the colour of its most opaque neighbour. Smooth scaling mixes the two,
/// and would otherwise put a dark fringe round everything.
void bleed(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The pixel stays clear, and most_opaque_near passes over clear ones, so changing the image
      // in place spreads colour by one pixel and no farther.
      if (image.at(x, y).alpha == 0) image.at(x, y) = most_opaque_near(image, x, y).faded(0);
    }
  }
}

}  // namespace

Picture rasterise(const PartSource& part) {
  Picture picture = part.cut ? draw(part, *part.cut) : draw_trimmed(part);
  bleed(picture.image);
  return picture;
}

}  // namespace grimbolt::art

#include "bake/art/rasteriser.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace grimbolt::art {
namespace {

using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void check(const PartSource& part, GError* error) {
  if (error == nullptr) return;
  const std::string problem = error->message;
  g_error_free(error);
  part.fail(problem);
}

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
  const RsvgRectangle viewport{0, 0, side, side};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(open(part, {0, 0, side, side}).get(), ("#" + part.name).c_str(),
                                     &viewport, &ink, nullptr, &error);
  check(part, error);
  return Box{0, 0, ink.width, ink.height}.moved({ink.x, ink.y});
}

Colour from_cairo(Colour stored) {
  std::uint32_t argb = 0;
  std::memcpy(&argb, &stored, sizeof argb);
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return colours::transparent;
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * Colour::full + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Picture draw(const PartSource& part, const Box& window) {
  const double width = std::max(1.0, std::round(window.width() * part.scale));
  const double height = std::max(1.0, std::round(window.height() * part.scale));
  if (std::max(width, height) > 2 * page_side) part.fail("is too large for the atlas");

  Image image(static_cast<int>(width), static_cast<int>(height));
  const Drawing drawing = open(part, window);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
      image.height, image.width * int{sizeof(Colour)});
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, width, height};
  GError* error = nullptr;
  rsvg_handle_render_document(drawing.get(), context, &viewport, &error);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  check(part, error);

  for (Colour& pixel : image.pixels) pixel = from_cairo(pixel);
  return {std::move(image), window};
}

/// The pixels that are not clear; its width is negative if there are none.
Box painted_area(const Image& image) {
  Box area{double(image.width), double(image.height), 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).alpha > 0) area = area.joined(Box{0, 0, 1, 1}.moved(Vec2(x, y)));
    }
  }
  return area;
}

Picture cropped(const Picture& whole, const Box& area, double scale) {
  Image image(static_cast<int>(area.width()), static_cast<int>(area.height()));
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&whole.image.at(int(area.left), int(area.top) + y), image.width, &image.at(0, y));
  }
  const Box box{area.left / scale, area.top / scale, area.right / scale, area.bottom / scale};
  return {std::move(image), box.moved({whole.box.left, whole.box.top})};
}

Picture draw_trimmed(const PartSource& part) {
  const Box bounds = estimate_bounds(part);
  const auto on_grid = [&](double units) { return std::round(units * part.scale) / part.scale; };
  for (double margin = 4 / part.scale;; margin *= 4) {
    const Box loose = bounds.grown(margin);
    const Picture whole = draw(
        part, {on_grid(loose.left), on_grid(loose.top), on_grid(loose.right), on_grid(loose.bottom)});
    const Box area = painted_area(whole.image);
    if (area.width() <= 0) part.fail("draws nothing");
    const bool cut_off = area.left == 0 || area.top == 0 || area.right == whole.image.width ||
                         area.bottom == whole.image.height;
    if (!cut_off) return cropped(whole, area.grown(part.tile ? 0 : 1), part.scale);
  }
}

/// Gives each clear pixel the colour of its most opaque neighbour. Smooth scaling mixes the two, and
/// would otherwise put a dark fringe round everything.
void bleed(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).alpha > 0) continue;
      Colour best = colours::transparent;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
          if (image.at(column, row).alpha > best.alpha) best = image.at(column, row);
        }
      }
      image.at(x, y) = best.faded(0);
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

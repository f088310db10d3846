/*
 * Draws frames of sprites into one PNG in two passes. `lay_out` gives each frame a cell, filling
 * rows from left to right and growing the sheet's size as it goes; only then can a snapshot of
 * that size be made and `draw_cell` called for each cell. The cells point to the caller's sprites,
 * which must live until the drawing is done.
 */
#include "inspect/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "runtime/graphics/shapes.h"
#include "runtime/platform/null_device.h"
#include "runtime/platform/snapshot.h"

namespace grimbolt::inspect {
namespace {

// The sheet is laid out in pixels, so that captions and marks keep their size at any zoom.
constexpr double usual_width = 1500;
constexpr double gap = 4;
constexpr double caption_height = 16;
constexpr double mask_line = 1;
constexpr Colour ground{154, 160, 180};
constexpr Colour mask_colour{0, 255, 120, 170};
constexpr Colour origin_colour{255, 0, 90};
constexpr Vec2 origin_cross[] = {{8, 2}, {2, 8}};
constexpr Colour caption_colour{28, 17, 38};
constexpr TextStyle caption_style{.font = "font_caption"_font, .colour = caption_colour};

struct Cell {
  const Sprite* sprite;
  int frame;
  std::string caption;
  Vec2 corner;
  Vec2 origin;
};

struct Layout {
  std::vector<Cell> cells;
  Vec2 size;
};

Box zoomed(const Box& box, double zoom) {
  return {box.left * zoom, box.top * zoom, box.right * zoom, box.bottom * zoom};
}

/// What the origin, the mask and all the shown frames cover.
Box extent(const Sprite& sprite, const Atlas& atlas, const SheetStyle& style) {
  Box box = style.plain ? Box{} : sprite.mask.joined({});
  for (int frame = 0; frame < sprite.frames; frame += style.every) {
    for (const Box& part : atlas.part_bounds(SpriteId(sprite.name), frame)) box = box.joined(part);
  }
  return zoomed(box, style.zoom);
}

Layout lay_out(const std::vector<const Sprite*>& sprites, const SheetStyle& style) {
  // Nothing is drawn on this canvas: it only lends its atlas and its text measurements.
  NullDevice device;
  DeviceCanvas ruler(device, BAKED_ASSETS);
  Layout layout;
  Vec2 pen{gap, gap};
  for (const Sprite* sprite : sprites) {
    const Box box = extent(*sprite, ruler.atlas(), style);
    for (int frame = 0; frame < sprite->frames; frame += style.every) {
      const std::string caption = frame == 0 ? sprite->name : std::to_string(frame);
      const double width = std::max(box.width(), ruler.text_size(caption, caption_style).x);
      // Three cells 496 wide start at 4, 504 and 1004 and end at exactly 1500; a fourth starts a
      // new row below the lowest cell so far. A cell too wide for any row stays at the row's
      // start, with no empty row above it.
      if (pen.x > gap && pen.x + width > usual_width) pen = {gap, layout.size.y};
      // Shifts the origin so that the box starts at the pen: with `box.left` at -20 and the pen at
      // 4, the origin lies at 24. Rounding keeps it on a whole pixel.
      const Vec2 origin{std::round(pen.x - box.left), std::round(pen.y + caption_height - box.top)};
      layout.cells.push_back({sprite, frame, caption, pen, origin});
      pen.x += width + gap;
      layout.size = {std::max(layout.size.x, pen.x),
                     std::max(layout.size.y, origin.y + box.bottom + gap)};
    }
  }
  return layout;
}

void draw_cell(Canvas& canvas, const Cell& cell, const SheetStyle& style) {
  canvas.text(cell.caption, cell.corner, caption_style);
  canvas.sprite(SpriteId(cell.sprite->name),
                {.at = cell.origin, .frame = cell.frame, .scale = {style.zoom, style.zoom}});
  if (style.plain) return;
  // Zoomed before it is moved, or the cell's place on the sheet would be scaled as well.
  const Box mask = zoomed(cell.sprite->mask, style.zoom).moved(cell.origin);
  outline_rounded(canvas, mask, 0, mask_line, mask_colour);
  for (const Vec2 bar : origin_cross) {
    fill_rectangle(canvas, Box::around(cell.origin, bar), origin_colour);
  }
}

}  // namespace

void save_contact_sheet(const std::vector<const Sprite*>& sprites, const SheetStyle& style,
                        const std::string& path) {
  const Layout layout = lay_out(sprites, style);
  // At scale 1, since the layout and the sprites have their zoom already.
  Snapshot sheet(BAKED_ASSETS, 1, layout.size);
  fill_rectangle(sheet.canvas(), Box{0, 0, layout.size.x, layout.size.y}.grown(1), ground);
  for (const Cell& cell : layout.cells) draw_cell(sheet.canvas(), cell, style);
  sheet.save_png(path);
}

}  // namespace grimbolt::inspect

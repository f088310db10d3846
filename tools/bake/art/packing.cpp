/*
 * Packs pictures into as few pages as the packer manages and records where each part went. `pack`
 * gives every picture a slot with room for its gutter, then fills page after page until no slot is
 * waiting. A slot's id is the index into both `parts` and `pictures`, which must run in step.
 */
#include "bake/art/packing.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace grimbolt::art {
namespace {

/// Each picture's edge is repeated this far round it, so that smooth scaling never reaches into its
/// neighbour on the page.
constexpr int gutter = 1;

void paste(const Image& image, const stbrp_rect& slot, Image& page) {
  for (int y = 0; y < slot.h; ++y) {
    // For a picture 4 high the slot has 6 rows, which copy the rows 0, 0, 1, 2, 3 and 3.
    const int row = std::clamp(y - gutter, 0, image.height - 1);
    Colour* const to = &page.at(slot.x, slot.y + y);
    std::fill_n(to, gutter, image.at(0, row));
    std::copy_n(&image.at(0, row), image.width, to + gutter);
    std::fill_n(to + gutter + image.width, gutter, image.at(image.width - 1, row));
  }
}

/// Takes from `waiting` what fits on one page.
std::vector<stbrp_rect> fill_page(std::vector<stbrp_rect>& waiting) {
  // With one node per pixel of width, the packer need not round widths.
  std::vector<stbrp_node> nodes(page_side);
  stbrp_context context;
  stbrp_init_target(&context, page_side, page_side, nodes.data(), page_side);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

  std::vector<stbrp_rect> placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
  // What did not fit stays for the next page.
  std::erase_if(waiting, [](const stbrp_rect& slot) { return slot.was_packed != 0; });
  return placed;
}

// The part of the slot that holds the picture: a 10 by 10 slot at the origin gives 1 to 9 each
// way.
Box within_gutter(const stbrp_rect& slot) {
  return Box{0, 0, double(slot.w), double(slot.h)}
      .moved({double(slot.x), double(slot.y)})
      .grown(-gutter);
}

// The page is cut to what its slots cover.
Image page_for(const std::vector<stbrp_rect>& slots) {
  int width = 0;
  int height = 0;
  for (const stbrp_rect& slot : slots) {
    width = std::max(width, slot.x + slot.w);
    height = std::max(height, slot.y + slot.h);
  }
  return {width, height};
}

}  // namespace

Packing pack(const std::vector<PartSource>& parts, const std::vector<Picture>& pictures) {
  std::vector<stbrp_rect> waiting;
  for (int id = 0; id < std::ssize(parts); ++id) {
    const Image& image = pictures[id].image;
    const stbrp_rect slot{.id = id, .w = image.width + 2 * gutter, .h = image.height + 2 * gutter};
    // A slot larger than a page would never be placed, and the loop below would not end.
    if (std::max(slot.w, slot.h) > page_side) parts[id].fail("is too large for the atlas");
    waiting.push_back(slot);
  }

  Packing packing;
  while (!waiting.empty()) {
    const std::vector<stbrp_rect> slots = fill_page(waiting);
    Image page = page_for(slots);
    for (const stbrp_rect& slot : slots) {
      const Picture& picture = pictures[slot.id];
      paste(picture.image, slot, page);
      // The page is added only after its slots, so the count of pages is its index.
      packing.parts[parts[slot.id].name] = {.region = {packing.pages.size(), within_gutter(slot)},
                                            .place = Affine::onto(picture.box)};
    }
    packing.pages.push_back(std::move(page));
  }
  return packing;
}

}  // namespace grimbolt::art

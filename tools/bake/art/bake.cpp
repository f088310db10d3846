/*
 * Bakes the art of the game into one atlas file, with a text list of the sprites and a report of
 * pixel costs beside it. Parts become pictures, pictures are packed into pages, and sprites are
 * baked into frames of quads that point into those pages. The atlas holds a header, five tables
 * and then the raw pixels. Its tables refer to each other by index: a sprite names a run of
 * frames, a frame a run of uses, and a use one quad.
 */
#include "bake/art/bake.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>

#include "bake/art/packing.h"
#include "bake/art/part_source.h"
#include "bake/art/picture_cache.h"
#include "bake/art/sprite_baker.h"
#include "runtime/core/asset_error.h"
#include "runtime/core/name.h"
#include "runtime/platform/atlas_format.h"

namespace grimbolt::art {
namespace {

namespace format = atlas_format;

// Writes the blocks back to back with nothing between them, so their order is part of the format.
void save(const std::string& path, const std::vector<std::span<const std::byte>>& blocks) {
  std::ofstream file(path, std::ios::binary);
  for (const auto block : blocks) {
    file.write(reinterpret_cast<const char*>(block.data()), std::ssize(block));
  }
  // Small writes may wait in the buffer and fail only here. A file that could not be opened is
  // caught here too, as the stream stays failed.
  if (!file.flush()) throw AssetError(path, "cannot be written");
}

// Gives a view without a copy, so the table must outlive it. The bytes are written as they lie in
// memory.
std::span<const std::byte> bytes(const auto& table) { return std::as_bytes(std::span(table)); }
std::uint32_t count(const auto& table) { return static_cast<std::uint32_t>(table.size()); }
format::Point stored(Vec2 point) { return {float(point.x), float(point.y)}; }

// Turns the region's pixels into fractions of its page: a left edge of 256 on a page 1024 wide is
// stored as 0.25. `page` must therefore be the very image that the region names.
format::Quad stored(const Quad& quad, const Image& page) {
  const Box& pixels = quad.region.pixels;
  return {.corner = stored(quad.place({0, 0})),
          .across = stored(quad.place.across),
          .down = stored(quad.place.down),
          .from = stored({pixels.left / page.width, pixels.top / page.height}),
          .to = stored({pixels.right / page.width, pixels.bottom / page.height}),
          .colour = quad.tint.colour(),
          .page = static_cast<std::uint16_t>(quad.region.page),
          .glows = static_cast<std::uint16_t>(quad.glows)};
}

/// Holds each different quad once.
class QuadTable {
 public:
  // Gives the quad's index in the table. Quads A, B, A yield 0, 1, 0 and a table of two. The size
  // is taken before the push, so it is the index that a new quad gets; for a known one `emplace`
  // keeps the old index. Equality is by bits, so 0.0 and -0.0 count as different.
  format::Use use(const format::Quad& quad) {
    const auto [entry, is_new] = known_.emplace(std::bit_cast<Bytes>(quad), count(quads_));
    if (is_new) quads_.push_back(quad);
    return entry->second;
  }
  const std::vector<format::Quad>& quads() const { return quads_; }

 private:
  using Bytes = std::array<std::uint32_t, sizeof(format::Quad) / sizeof(std::uint32_t)>;

  std::map<Bytes, format::Use> known_;
  std::vector<format::Quad> quads_;
};

std::vector<format::Page> sizes_of(const std::vector<Image>& images) {
  std::vector<format::Page> pages(images.size());
  std::ranges::transform(images, pages.begin(), [](const Image& image) {
    return format::Page{image.width, image.height};
  });
  return pages;
}

void save_atlas(const std::string& path, const std::vector<Image>& images,
                const std::vector<BakedSprite>& baked) {
  const std::vector<format::Page> pages = sizes_of(images);
  std::vector<format::Sprite> sprites;
  std::vector<format::Run> frames;
  std::vector<format::Use> uses;
  QuadTable table;
  for (const BakedSprite& sprite : baked) {
    // Runs are a start and a length, and the start must be read before the sprite's own frames are
    // added: sprites of 2 and 3 frames get {0, 2} and {2, 3}. The same holds for the uses of each
    // frame below.
    sprites.push_back({SpriteId(sprite.name).hash(), {count(frames), count(sprite.frames)}});
    for (const Quads& frame : sprite.frames) {
      frames.push_back({count(uses), count(frame)});
      for (const Quad& quad : frame)
        uses.push_back(table.use(stored(quad, images[quad.region.page])));
    }
  }
  const std::vector<format::Quad>& quads = table.quads();
  const format::Header header[] = {
      {format::version, count(pages), count(sprites), count(frames), count(uses), count(quads)}};
  std::vector blocks{bytes(header), bytes(pages), bytes(sprites),
                     bytes(frames), bytes(uses),  bytes(quads)};
  for (const Image& image : images) blocks.push_back(bytes(image.pixels));
  save(path, blocks);
}

// One line for each sprite: its name, the number of its frames, and the left, top, right and
// bottom of its mask.
std::string sprite_list(const std::vector<BakedSprite>& sprites) {
  std::string list;
  for (const auto& [name, mask, frames] : sprites) {
    list += fmt::format("{} {} {} {} {} {}\n", name, frames.size(), mask.left, mask.top, mask.right,
                        mask.bottom);
  }
  return list;
}

/// The pixels that each folder and file of parts takes in the atlas.
std::string pixel_report(const std::string& folder, const std::vector<PartSource>& parts,
                         const std::vector<Picture>& pictures) {
  std::map<std::string, std::size_t> totals;
  // The two lists run in parallel: picture `i` was made from part `i`.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto file = std::filesystem::path(parts[i].file).lexically_relative(folder);
    // Each picture is counted three times: a part in `hero/arm.svg` adds its pixels to that file,
    // to `hero` and to the total.
    for (const std::string& heading : {file.string(), file.parent_path().string(), {"(all)"}}) {
      totals[heading] += pictures[i].image.pixels.size();
    }
  }
  std::string report;
  for (const auto& [heading, pixels] : totals) {
    report += fmt::format("{:>9} {}\n", pixels, heading);
  }
  return report;
}

}  // namespace

// Nothing is saved to `baked` here until every source is read, packed and baked, so a fault thrown
// by those steps leaves the last atlas in place.
void bake(const Folders& folders) {
  const std::string art_folder = folders.sources + "/art";
  const std::vector<PartSource> parts = read_parts(art_folder);
  const std::vector<Picture> pictures = pictures_of(parts, folders.cache + "/parts");
  const Packing packing = pack(parts, pictures);
  const std::vector<BakedSprite> sprites =
      bake_sprites(SpriteSources(folders.sources + "/sprites"), packing.parts);

  save_atlas(folders.baked + "/" + format::file_name, packing.pages, sprites);
  // The list is a temporary that lives until `save` returns, which is as long as its view is
  // needed.
  save(folders.baked + "/sprites.txt", {bytes(sprite_list(sprites))});
  save(folders.cache + "/pixels.txt", {bytes(pixel_report(art_folder, parts, pictures))});
}

}  // namespace grimbolt::art

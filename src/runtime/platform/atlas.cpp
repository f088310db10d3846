/*
 * Reads one file front to back into tables that point into one another, then fills a texture for
 * each page. A sprite's hash leads to a run of frames, a frame to a run of uses, a use to a quad,
 * and a quad to its page. The constructor holds each link against the header's counts, so that
 * later lookups can index without a check.
 */
#include "runtime/platform/atlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "runtime/core/asset_error.h"

namespace grimbolt {
namespace {

namespace format = atlas_format;

/// A page goes to the device a few rows at a time, so that it is never held twice.
constexpr int rows_at_a_time = 128;

/// Reads the tables of the file, and trusts none of its counts.
class Reader {
 public:
  explicit Reader(std::string path) : path_(std::move(path)), file_(path_, std::ios::binary) {
    if (!file_) throw AssetError(path_, "cannot be read");
    bytes_left_ = std::filesystem::file_size(path_);
  }

  template <class Entry>
  std::vector<Entry> table(std::size_t count) {
    // Dividing cannot overflow, as `count * sizeof(Entry)` might, and testing before the vector is
    // made keeps a damaged count from asking for more memory than the file has left.
    expect(count <= bytes_left_ / sizeof(Entry));
    std::vector<Entry> entries(count);
    bytes_left_ -= count * sizeof(Entry);
    file_.read(reinterpret_cast<char*>(entries.data()), std::streamsize(count * sizeof(Entry)));
    expect(file_.good());
    return entries;
  }

  void expect(bool sound) const {
    if (!sound) throw AssetError(path_, "is damaged; bake the art again");
  }

 private:
  std::string path_;
  std::ifstream file_;
  std::size_t bytes_left_ = 0;
};

bool lies_within(format::Run run, std::size_t size) {
  // Widened before the addition: in 32 bits, a first of 4294967295 and a count of 2 would wrap to
  // 1 and pass.
  return std::size_t{run.first} + run.count <= size;
}

std::unique_ptr<Texture> load_page(Device& device, Reader& file, format::Page page) {
  file.expect(page.width > 0 && page.height > 0);
  std::unique_ptr<Texture> texture = device.create_texture(page.width, page.height);
  // A page of 300 rows goes in three writes, of 128, 128 and 44.
  for (int top = 0; top < page.height; top += rows_at_a_time) {
    const int rows = std::min(rows_at_a_time, page.height - top);
    texture->write(top, file.table<Colour>(std::size_t(rows) * page.width));
  }
  return texture;
}

}  // namespace

Atlas::Atlas(Device& device, const std::string& asset_folder) {
  Reader file(asset_folder + "/" + format::file_name);
  const format::Header header = file.table<format::Header>(1).front();
  file.expect(header.version == format::version);

  const auto pages = file.table<format::Page>(header.pages);
  for (const format::Sprite& sprite : file.table<format::Sprite>(header.sprites)) {
    // `uses` takes a remainder by this count, so a sprite without frames would divide by zero
    // there.
    file.expect(sprite.frames.count > 0 && lies_within(sprite.frames, header.frames));
    sprites_[sprite.name_hash] = sprite.frames;
  }
  frames_ = file.table<format::Run>(header.frames);
  for (const format::Run frame : frames_) file.expect(lies_within(frame, header.uses));
  uses_ = file.table<format::Use>(header.uses);
  for (const format::Use use : uses_) file.expect(use < header.quads);
  quads_ = file.table<Quad>(header.quads);
  for (const Quad& quad : quads_) file.expect(quad.page < header.pages);
  // The pixels follow all the tables in the file, so the pages can only be loaded now.
  for (const format::Page page : pages) pages_.push_back(load_page(device, file, page));
}

std::span<const format::Use> Atlas::uses(SpriteId sprite, int frame) const {
  const auto found = sprites_.find(sprite.hash());
  if (found == sprites_.end()) {
    throw AssetError(format::file_name, std::string("unknown sprite ").append(sprite.text()));
  }
  const int count = static_cast<int>(found->second.count);
  // The second remainder is for negative frames: of 4 frames, -1 gives -1, then 3, while 5 gives
  // 1.
  const format::Run run = frames_[found->second.first + (frame % count + count) % count];
  return std::span(uses_).subspan(run.first, run.count);
}

std::vector<Box> Atlas::part_bounds(SpriteId sprite, int frame) const {
  std::vector<Box> boxes;
  for (const format::Use use : uses(sprite, frame)) boxes.push_back(place_of(quad(use)).bounds());
  return boxes;
}

}  // namespace grimbolt

/*
 * Keeps one file for each part's picture, named after the rasteriser version and a hash of the
 * part's SVG text, so that changed text leads to another name and a new drawing. Entries that no
 * part names are removed first; then each part is loaded or rasterised in parallel, and the
 * pictures come back in the order of the parts.
 */
#include "bake/art/picture_cache.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "common/in_parallel.h"

namespace grimbolt::art {
namespace {

namespace fs = std::filesystem;

/// Raise this whenever the rasteriser comes to draw the same source differently.
constexpr int rasteriser_version = 1;

/// What an entry holds before its pixels.
struct Heading {
  Box box;
  int width = 0;
  int height = 0;
};

std::string entry_name(const PartSource& part) {
  return fmt::format("{}-{:x}", rasteriser_version, std::hash<std::string>{}(part.svg));
}

std::streamsize byte_size(const Image& image) { return std::ssize(image.pixels) * sizeof(Colour); }

std::optional<Picture> load(const fs::path& entry) {
  std::ifstream file(entry, std::ios::binary);
  Heading heading;
  // A file that is missing or too short fails to read, which counts as not cached and has the part
  // drawn again.
  if (!file.read(reinterpret_cast<char*>(&heading), sizeof heading)) return std::nullopt;
  Image image(heading.width, heading.height);
  if (!file.read(reinterpret_cast<char*>(image.pixels.data()), byte_size(image)))
    return std::nullopt;
  return Picture{std::move(image), heading.box};
}

Picture picture_of(const PartSource& part, const fs::path& entry) {
  if (std::optional<Picture> known = load(entry)) return std::move(*known);
  Picture picture = rasterise(part);
  const Heading heading{picture.box, picture.image.width, picture.image.height};
  // The heading goes out as raw memory and load reads it back likewise, so the two must agree on
  // its layout.
  std::ofstream(entry, std::ios::binary)
      .write(reinterpret_cast<const char*>(&heading), sizeof heading)
      .write(reinterpret_cast<const char*>(picture.image.pixels.data()), byte_size(picture.image));
  return picture;
}

void drop_unused(const std::vector<PartSource>& parts, const fs::path& cache) {
  std::set<fs::path> used;
  for (const PartSource& part : parts) used.insert(entry_name(part));
  for (const fs::directory_entry& entry : fs::directory_iterator(cache)) {
    if (!used.contains(entry.path().filename())) fs::remove(entry);
  }
}

}  // namespace

std::vector<Picture> pictures_of(const std::vector<PartSource>& parts, const std::string& cache) {
  // The folder must exist before drop_unused lists it, or the iterator throws.
  fs::create_directories(cache);
  drop_unused(parts, cache);

  // Sized beforehand, so that each job writes to its own element and needs no lock.
  std::vector<Picture> pictures(parts.size());
  in_parallel(parts.size(), one_job_to_a_core, [&](std::size_t i) {
    pictures[i] = picture_of(parts[i], fs::path(cache) / entry_name(parts[i]));
  });
  return pictures;
}

}  // namespace grimbolt::art

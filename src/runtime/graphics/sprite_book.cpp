/*
 * Loads the sprite list line by line and serves sprites by name or in order of addition. A line
 * that cannot be read stops the load with its number in the error.
 */
#include "runtime/graphics/sprite_book.h"

#include <fstream>
#include <sstream>

#include "runtime/core/asset_error.h"

namespace grimbolt {
namespace {

/// One sprite a line: its name, its frame count, and its mask's left, top, right and bottom.
constexpr const char* list_file = "sprites.txt";

}  // namespace

SpriteBook SpriteBook::load(const std::string& asset_folder) {
  const std::string path = asset_folder + "/" + list_file;
  std::ifstream file(path);
  if (!file) throw AssetError(path, "cannot be read");

  SpriteBook book;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    std::istringstream words(line);
    Sprite sprite;
    Box& mask = sprite.mask;
    words >> sprite.name >> sprite.frames >> mask.left >> mask.top >> mask.right >> mask.bottom;
    // An empty line counts as malformed too, since no word can be read from it.
    if (!words || sprite.frames < 1) throw AssetError(path, number, "malformed sprite: " + line);
    book.add(sprite);
  }
  return book;
}

void SpriteBook::add(const Sprite& sprite) {
  // The pointers kept in order stay good even when the map grows, because it holds each value in
  // an allocation of its own.
  Sprite& stored = by_name_[SpriteId(sprite.name)];
  stored = sprite;
  in_order_.push_back(&stored);
}

const Sprite& SpriteBook::operator[](SpriteId id) const {
  const Sprite* sprite = find(id);
  if (sprite == nullptr) {
    throw AssetError(list_file, std::string("unknown sprite ").append(id.text()));
  }
  return *sprite;
}

}  // namespace grimbolt

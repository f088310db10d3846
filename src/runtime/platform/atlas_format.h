#pragma once

#include <cstdint>

#include "runtime/core/colour.h"

/// The file in which the bake leaves every picture of the game. It holds a `Header`, the five
/// tables in the order in which the header counts them, and then each page's rows of `Colour`.
/// Nothing is compressed, so that the game starts at once, and it is only ever read on the machine
/// that baked it.
namespace grimbolt::atlas_format {

inline constexpr const char* file_name = "atlas.bin";
/// "GB" and a number, to be raised with every change to these structs.
inline constexpr std::uint32_t version = 0x47420002;

struct Header {
  std::uint32_t version = 0;
  std::uint32_t pages = 0;
  std::uint32_t sprites = 0;
  std::uint32_t frames = 0;
  std::uint32_t uses = 0;
  std::uint32_t quads = 0;
};

struct Page {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

/// A run of entries in the next table: a sprite's frames, or a frame's uses.
struct Run {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct Sprite {
  std::uint64_t name_hash = 0;
  Run frames;
};

/// The index of a quad. Most quads are shown by several frames, and are stored once.
using Use = std::uint32_t;

struct Point {
  float x = 0;
  float y = 0;
};

/// A rectangle of a page, laid on a parallelogram round the sprite's origin.
struct Quad {
  Point corner;  ///< Where the rectangle's top left goes.
  Point across;  ///< From there to its top right.
  Point down;    ///< From there to its bottom left.
  Point from;    ///< Its top left on the page, in shares of the page's size.
  Point to;      ///< Its bottom right.
  Colour colour;
  std::uint16_t page = 0;
  std::uint16_t glows = 0;  ///< Whether it is added to what lies behind it.
};

}  // namespace grimbolt::atlas_format

#include <fmt/core.h>

#include <exception>

#include "bake/art/bake.h"

int main(int count, char** arguments) {
  if (count != 4) {
    fmt::print(stderr, "usage: bake_art SOURCE_FOLDER BAKED_FOLDER CACHE_FOLDER\n");
    return 1;
  }
  try {
    grimbolt::art::bake({.sources = arguments[1], .baked = arguments[2], .cache = arguments[3]});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

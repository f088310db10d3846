/*
 * Reads the options, then the prefixes, loads the sprite book, prints the sprites that match and,
 * if asked, draws the same selection as a contact sheet.
 */
#include <fmt/core.h>

#include <algorithm>

#include "inspect/commands.h"
#include "inspect/contact_sheet.h"

namespace grimbolt::inspect {
namespace {

/// The sprites of each prefix in turn. A prefix that ends in a full stop is a whole name.
std::vector<const Sprite*> choose(const SpriteBook& book,
                                  const std::vector<std::string>& prefixes) {
  if (prefixes.empty()) return book.all();
  std::vector<const Sprite*> chosen;
  for (const std::string& prefix : prefixes) {
    const auto matches = [&](const Sprite* sprite) {
      // The added full stop lets `hero.` match `hero` but not `hero_run`, while `hero` matches
      // both.
      return (sprite->name + ".").starts_with(prefix);
    };
    if (std::ranges::none_of(book.all(), matches)) {
      // Not a `UsageError`, so it is printed without the usage.
      throw std::runtime_error("no sprite's name begins with " + prefix);
    }
    // A sprite that matches two prefixes is listed twice.
    std::ranges::copy_if(book.all(), std::back_inserter(chosen), matches);
  }
  return chosen;
}

}  // namespace

void sprites(Arguments& arguments) {
  const std::optional<std::string> png = arguments.option("--png");
  const SheetStyle style{.zoom = arguments.number("--zoom", 1, least_zoom, greatest_zoom),
                         .every = arguments.integer("--every", 1, /*least=*/1),
                         .plain = arguments.flag("--plain")};
  // Read after the options, since `words` stops at the first one it meets.
  const std::vector<std::string> prefixes = arguments.words();
  arguments.finish();

  const SpriteBook book = SpriteBook::load(BAKED_ASSETS);
  const std::vector<const Sprite*> chosen = choose(book, prefixes);
  for (const Sprite* sprite : chosen) fmt::print("{} {}\n", sprite->name, sprite->frames);
  if (png) save_contact_sheet(chosen, style, *png);
}

}  // namespace grimbolt::inspect

#include <fmt/core.h>

#include <algorithm>

#include "inspect/commands.h"
#include "inspect/contact_sheet.h"

namespace grimbolt::inspect {

void sprites(Arguments& arguments) {
  const std::optional<std::string> png = arguments.option("--png");
  const SheetStyle style{.zoom = arguments.number("--zoom", 1, 0.1, 8),
                         .every = arguments.integer("--every", 1, 1),
                         .plain = arguments.flag("--plain")};
  std::vector<std::string> prefixes{arguments.word().value_or("")};
  while (const auto another = arguments.word()) prefixes.push_back(*another);
  arguments.finish();

  const SpriteBook book = SpriteBook::load(BAKED_ASSETS);
  std::vector<const Sprite*> chosen;
  for (const std::string& prefix : prefixes) {
    // The full stop lets a prefix that ends in one stand for a whole name.
    const auto matches = [&](const Sprite* sprite) { return (sprite->name + ".").starts_with(prefix); };
    if (std::ranges::none_of(book.all(), matches)) {
      throw std::runtime_error("no sprite's name begins with " + prefix);
    }
    std::ranges::copy_if(book.all(), std::back_inserter(chosen), matches);
  }
  for (const Sprite* sprite : chosen) fmt::print("{} {}\n", sprite->name, sprite->frames);
  if (png) save_contact_sheet(chosen, style, *png);
}

}  // namespace grimbolt::inspect

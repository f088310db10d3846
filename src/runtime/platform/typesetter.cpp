/*
 * Loads the fonts that the list names and draws lines of text into textures, keeping them for as
 * long as successive pictures ask for them. `line` looks among this picture's lines, then among
 * the last picture's, and renders only when both lack it. `end_picture` makes this picture's lines
 * the old ones and drops those that were not asked for again, so it must run once after each
 * picture.
 */
#include "runtime/platform/typesetter.h"

#include <filesystem>
#include <utility>

#include "runtime/core/asset_error.h"
#include "runtime/core/document.h"

namespace grimbolt {
namespace {

constexpr const char* list_file = "fonts.toml";

std::unique_ptr<Font> open_font(const Node& entry, const std::string& asset_folder) {
  entry.allow_only({"face", "size", "outline"});
  const Node face = entry["face"];
  const std::string path = asset_folder + "/fonts/" + face.text();
  if (!std::filesystem::exists(path)) face.fail("there is no " + path);
  return std::make_unique<Font>(path, entry["size"].number(), entry["outline"].number());
}

}  // namespace

Typesetter::Typesetter(Device& device, const std::string& asset_folder) : device_(device) {
  for (const auto& [name, entry] : Node::load(asset_folder + "/" + list_file).entries()) {
    fonts_[FontId(name)] = open_font(entry, asset_folder);
  }
}

Font& Typesetter::font(FontId id) {
  const std::unique_ptr<Font>* font = fonts_.find(id);
  if (font == nullptr) throw AssetError(list_file, std::string("unknown font ").append(id.text()));
  return **font;
}

const Typesetter::Line& Typesetter::line(FontId id, std::string_view text, double density,
                                         bool outlined) {
  // The key holds its own copy of the text, so the caller's may go once `line` returns.
  Key key{id.hash(), density, outlined, text};
  if (const auto known = recent_.find(key); known != recent_.end()) return known->second;

  auto aged = ageing_.extract(key);
  Line line = aged ? std::move(aged.mapped()) : render(id, text, density, outlined);
  // A map's elements stay in place when others are added, so lines handed out earlier in the
  // picture remain good.
  return recent_.emplace(std::move(key), std::move(line)).first->second;
}

void Typesetter::end_picture() { ageing_ = std::exchange(recent_, {}); }

Typesetter::Line Typesetter::render(FontId id, std::string_view text, double density,
                                    bool outlined) {
  const auto [image, anchor, width] = font(id).render(text, density, outlined);
  Line line{.size = {double(image.width), double(image.height)}, .anchor = anchor, .width = width};
  // An image without pixels gets no texture, but its line still has a size and a width for the
  // layout.
  if (!image.pixels.empty()) {
    line.texture = device_.create_texture(image.width, image.height);
    line.texture->write(0, image.pixels);
  }
  return line;
}

}  // namespace grimbolt

/*
 * Measures and draws text through SDL2_ttf with two faces opened from the same path. The ruler,
 * opened at once, answers for widths and missing letters; the pen waits for the first render and
 * is opened anew when the size in pixels changes. Widths are scaled down from the ruler, so they
 * do not depend on the density.
 */
#include "runtime/platform/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/core/asset_error.h"
#include "runtime/core/utf8.h"

namespace grimbolt {
namespace {

/// In pixels: so large that rounding to whole ones does not show in a width.
constexpr int ruler_size = 200;
constexpr double line_spacing = 1.2;
constexpr SDL_Color white{Colour::full, Colour::full, Colour::full, Colour::full};

// SDL2_ttf hands over 32-bit pixels whose alpha holds the coverage of the letters. The pitch is in
// bytes and may exceed the width, so it sets the start of each row.
Image white_image(const SDL_Surface& surface) {
  Image image(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
    for (int x = 0; x < surface.w; ++x) {
      image.at(x, y) = colours::white;
      image.at(x, y).alpha = static_cast<std::uint8_t>(row[x] >> surface.format->Ashift);
    }
  }
  return image;
}

}  // namespace

/// A face as SDL2_ttf holds it, at a size in whole pixels.
class Font::Face {
 public:
  Face(const std::string& path, int pixels) : pixels_(pixels) {
    TTF_Init();  // It counts its users.
    font_ = TTF_OpenFont(path.c_str(), pixels);
    if (font_ == nullptr) {
      // A destructor does not run for an object whose constructor throws, so the count is given
      // back here.
      TTF_Quit();
      throw AssetError(path, "cannot be read as a font");
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  int pixels() const { return pixels_; }

  // A newline passes, as `lines` breaks there; malformed UTF-8 fails, and empty text passes.
  bool has_every_letter(const std::string& text) const {
    const std::optional<std::u32string> letters = letters_of(text);
    return letters && std::ranges::all_of(*letters, [&](char32_t letter) {
             return letter == U'\n' || TTF_GlyphIsProvided32(font_, letter) != 0;
           });
  }

  int width(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(font_, line.c_str(), &width, nullptr);
    return width;
  }

  Lettering render(const std::string& line, int outline) {
    // Both measures are taken before the outline is set, since SDL2_ttf would count it in. With a
    // baseline at 40, an H 28 high and an outline of 2, the middle is 26 and the anchor (2, 28).
    const double middle = baseline(line) - height_of('H') / 2.0;
    Lettering lettering{.anchor = {double(outline), middle + outline},
                        .width = double(width(line))};
    if (outline > 0) TTF_SetFontOutline(font_, outline);
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, line.c_str(), white)) {
      lettering.image = white_image(*surface);
      SDL_FreeSurface(surface);
    }
    if (outline > 0) TTF_SetFontOutline(font_, 0);
    return lettering;
  }

 private:
  int height_of(Uint32 letter) const {
    int top = 0;
    TTF_GlyphMetrics32(font_, letter, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
  }

  /// A letter that rises above the face's ascent, as a dotted capital may, pushes its line down.
  int baseline(const std::string& line) const {
    int baseline = TTF_FontAscent(font_);
    for (const char32_t letter : letters_of(line).value_or(U"")) {
      baseline = std::max(baseline, height_of(letter));
    }
    return baseline;
  }

  /// Nothing if the text is not well-formed UTF-8.
  static std::optional<std::u32string> letters_of(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
      const std::optional<Utf8Character> letter = front_character(text);
      if (!letter) return std::nullopt;
      letters.push_back(letter->code);
      text.remove_prefix(letter->bytes);
    }
    return letters;
  }

  int pixels_;
  TTF_Font* font_;
};

// `path_` is declared before `ruler_`, so it is filled by the time the face is opened from it.
Font::Font(std::string face_path, double size, double outline)
    : path_(std::move(face_path)),
      size_(size),
      outline_(outline),
      ruler_(std::make_unique<Face>(path_, ruler_size)) {}

Font::~Font() = default;

bool Font::has_every_letter(std::string_view text) const {
  return ruler_->has_every_letter(std::string(text));
}

double Font::line_height() const { return size_ * line_spacing; }

double Font::width(std::string_view line) const {
  return ruler_->width(std::string(line)) * size_ / ruler_size;
}

// The views point into `text`, which must outlive them. Empty text gives one empty line, and a
// word wider than the limit stays whole.
std::vector<std::string_view> Font::lines(std::string_view text, double wrap_width) const {
  std::vector<std::string_view> lines;
  while (true) {
    std::string_view line = text.substr(0, text.find('\n'));
    while (wrap_width > 0 && line.rfind(' ') != std::string_view::npos &&
           width(line) > wrap_width) {
      line = line.substr(0, line.rfind(' '));
    }
    lines.push_back(line);
    if (line.size() == text.size()) return lines;
    // Skips the one newline or space at the break: "ab cd" cut after "ab" drops three characters
    // and goes on with "cd".
    text.remove_prefix(line.size() + 1);
  }
}

Lettering Font::render(std::string_view line, double density, bool outlined) {
  // Never below 1, so a thin outline still shows: 0.3 units at density 1 rounds to 0 and becomes
  // 1.
  const auto pixels = [&](double units) { return std::max(1, int(std::lround(units * density))); };
  if (!pen_ || pen_->pixels() != pixels(size_)) pen_ = std::make_unique<Face>(path_, pixels(size_));
  return pen_->render(std::string(line), outlined ? pixels(outline_) : 0);
}

}  // namespace grimbolt

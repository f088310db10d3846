/*
 * Turns each drawing call into coloured triangles in pixels and gathers them in one batch, which
 * goes to the device when the texture or the mixing changes, the target changes or the picture
 * ends. Sprites and bare triangles join the batch, while lines of text and overlays are stamped,
 * which empties it at once. Positions arrive in view units and are multiplied by `density()`,
 * which is the target's own while one is being drawn into. Blends that a device may lack are made
 * from a simpler mixing and a changed colour, so `mixing_of` and `prepared` must be given the same
 * blend.
 */
#include "runtime/platform/device_canvas.h"

#include <algorithm>
#include <cmath>

namespace grimbolt {
namespace {

Mixing mixing_of(Blend blend) {
  switch (blend) {
    case Blend::opaque: return Mixing::replace;
    case Blend::add: return Mixing::add;
    case Blend::multiply: return Mixing::multiply;
    case Blend::normal:
    // Screen is drawn as `over` too, since `prepared` has turned its colour into a veil.
    case Blend::screen: break;
  }
  return Mixing::over;
}

// Multiplies channel by channel, rounding down. A channel at `Colour::full` leaves the other as it
// was.
Colour product(Colour a, Colour b) {
  const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / Colour::full); };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue),
          channel(a.alpha, b.alpha)};
}

/// Not every device can screen. But screening with a grey is the same as laying white over at that
/// grey's strength, and for a tinted light its brightest form comes close.
Colour as_veil(Colour light) {
  // A light of red 100, green 50 and blue 0 has strength 100: red is raised to full, green to half
  // of that, and the alpha shrinks to 100 parts in `Colour::full`. Black adds no light, and leaves
  // here before it could divide by zero.
  const int strength = std::max({light.red, light.green, light.blue});
  if (strength == 0) return colours::white.faded(0);
  const auto raised = [&](int x) { return static_cast<std::uint8_t>(x * Colour::full / strength); };
  return {raised(light.red), raised(light.green), raised(light.blue),
          static_cast<std::uint8_t>(strength * light.alpha / Colour::full)};
}

/// The colour that gives the blend when it is drawn with `mixing_of(blend)`.
Colour prepared(Colour colour, Blend blend) {
  if (blend == Blend::screen) return as_veil(colour);
  // `Mixing::multiply` expects colours already multiplied by their opacity.
  if (blend == Blend::multiply) return product(colour, {colour.alpha, colour.alpha, colour.alpha});
  return colour;
}

Corner corner(Vec2 at, Colour colour, Vec2 source = {}) {
  return {float(at.x), float(at.y), colour, float(source.x), float(source.y)};
}

/// The share of a text's size that lies before its point: none, half or all.
double share_before(Align align) {
  if (align == Align::left) return 0;
  return align == Align::centre ? 0.5 : 1;
}

double share_before(VerticalAlign align) {
  if (align == VerticalAlign::top) return 0;
  return align == VerticalAlign::middle ? 0.5 : 1;
}

}  // namespace

// Remembers the canvas's generation at its making, so that raising that number once marks every
// older target as lost. It refers to the canvas, and so must not be asked after the canvas has
// gone.
class DeviceCanvas::Target final : public RenderTarget {
 public:
  Target(const DeviceCanvas& canvas, std::unique_ptr<Texture> texture, double density)
      : canvas_(canvas),
        texture_(std::move(texture)),
        density_(density),
        generation_(canvas.generation_) {}

  bool lost() const override { return generation_ != canvas_.generation_; }
  Texture& texture() const { return *texture_; }
  double density() const { return density_; }

 private:
  const DeviceCanvas& canvas_;
  std::unique_ptr<Texture> texture_;
  double density_;
  int generation_;
};

DeviceCanvas::DeviceCanvas(Device& device, std::string asset_folder)
    : device_(device), asset_folder_(std::move(asset_folder)) {
  reload();
}

void DeviceCanvas::reload() {
  // Dropped, not flushed: the waiting triangles belong to textures that are about to be replaced.
  batch_.clear();
  lose_targets();
  atlas_ = std::make_unique<Atlas>(device_, asset_folder_);
  typesetter_ = std::make_unique<Typesetter>(device_, asset_folder_);
}

void DeviceCanvas::end_picture() {
  flush();
  typesetter_->end_picture();
}

void DeviceCanvas::flush() {
  if (!batch_.empty()) device_.draw(batch_, batch_texture_, batch_mixing_);
  batch_.clear();
}

void DeviceCanvas::begin_batch(const Texture* texture, Mixing mixing) {
  // The flush must come before the new values are stored, because it draws the waiting triangles
  // with the old ones.
  if (texture != batch_texture_ || mixing != batch_mixing_) flush();
  batch_texture_ = texture;
  batch_mixing_ = mixing;
}

void DeviceCanvas::add_quad(const Affine& place, const Box& source, Colour colour) {
  // The corners of the unit square, as two triangles that share the diagonal from top left to
  // bottom right. Each corner passes through both transforms, which keeps its place and its spot
  // on the texture paired.
  constexpr Vec2 two_triangles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  const Affine on_texture = Affine::onto(source);
  for (const Vec2 at : two_triangles) batch_.push_back(corner(place(at), colour, on_texture(at)));
}

void DeviceCanvas::stamp(const Texture& texture, const Box& pixels, Colour colour, Mixing mixing) {
  begin_batch(&texture, mixing);
  add_quad(Affine::onto(pixels), {0, 0, 1, 1}, colour);
  flush();
}

void DeviceCanvas::sprite(SpriteId sprite, const Pose& pose) {
  // The rightmost applies first: the sprite is scaled and turned about its own origin, and only
  // then moved. The density goes into both the scale and the position, so that the parts keep
  // their distances at any density.
  const Affine place = Affine::moving(pose.at * density()) * Affine::turning(pose.angle) *
                       Affine::scaling(pose.scale * density());
  const Colour tint = product(pose.tint, colours::white.faded(std::clamp(pose.opacity, 0.0, 1.0)));
  for (const atlas_format::Use use : atlas_->uses(sprite, pose.frame)) {
    const Atlas::Quad& quad = atlas_->quad(use);
    // A glowing quad adds its light whatever blend the pose asks for. One between two plain quads
    // therefore splits the sprite into three batches.
    const Blend blend = quad.glows != 0 ? Blend::add : pose.blend;
    begin_batch(&atlas_->page(quad), mixing_of(blend));
    // The tint goes in before `prepared`, which works from the final alpha, the pose's opacity
    // included.
    add_quad(place * Atlas::place_of(quad), {quad.from.x, quad.from.y, quad.to.x, quad.to.y},
             prepared(product(quad.colour, tint), blend));
  }
}

void DeviceCanvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c, Blend blend) {
  begin_batch(nullptr, mixing_of(blend));
  for (const Vertex& vertex : {a, b, c}) {
    batch_.push_back(corner(vertex.at * density(), prepared(vertex.colour, blend)));
  }
}

void DeviceCanvas::text(std::string_view utf8, Vec2 at, const TextStyle& style) {
  const Font& font = typesetter_->font(style.font);
  const std::vector<std::string_view> lines = font.lines(utf8, style.wrap_width);
  const double lines_above = double(lines.size()) * share_before(style.vertical);
  // Every outline first, so that none covers the letters of the line above.
  for (const bool outlined : {true, false}) {
    // The middle of the first line. With three lines set to the middle, `lines_above` is 1.5, so
    // the lines lie at -1, 0 and 1 line heights from the point.
    Vec2 middle = at + Vec2{0, font.line_height() * (0.5 - lines_above)};
    for (const std::string_view line : lines) {
      draw_line(line, middle, style, outlined);
      middle.y += font.line_height();
    }
  }
}

void DeviceCanvas::draw_line(std::string_view text, Vec2 at, const TextStyle& style,
                             bool outlined) {
  const Colour colour = outlined ? style.outline : style.colour;
  // A style whose outline is transparent skips the typesetting of that pass altogether.
  if (colour.alpha == 0) return;
  const Typesetter::Line& line = typesetter_->line(style.font, text, density(), outlined);
  if (!line.texture) return;
  const Vec2 exact = at * density() - line.anchor - Vec2{line.width * share_before(style.align), 0};
  // Rounded to whole pixels, halves upwards: 10.4 becomes 10, 10.5 becomes 11 and -2.5 becomes -2.
  // A fraction would blur the letters across neighbouring pixels.
  const Vec2 on_a_pixel{std::floor(exact.x + 0.5), std::floor(exact.y + 0.5)};
  stamp(*line.texture, Box{0, 0, line.size.x, line.size.y}.moved(on_a_pixel), colour, Mixing::over);
}

Vec2 DeviceCanvas::text_size(std::string_view utf8, const TextStyle& style) {
  const Font& font = typesetter_->font(style.font);
  Vec2 size;
  for (const std::string_view line : font.lines(utf8, style.wrap_width)) {
    // The widest line gives the width, and every line adds its height. No density comes in, so the
    // size is in the units that `text` takes.
    size = {std::max(size.x, font.width(line)), size.y + font.line_height()};
  }
  return size;
}

std::unique_ptr<RenderTarget> DeviceCanvas::create_target(double density) {
  flush();
  std::unique_ptr<Texture> texture =
      device_.create_target(int(view.width() * density), int(view.height() * density));
  return texture ? std::make_unique<Target>(*this, std::move(texture), density) : nullptr;
}

void DeviceCanvas::draw_into(RenderTarget* target) {
  // What waits was meant for the former target, so it must be drawn before the device switches.
  flush();
  // The cast is unchecked, so a target must come from a `DeviceCanvas`. Null stays null, and
  // brings back the device's own picture and density.
  const auto* own = static_cast<const Target*>(target);
  target_density_ = own ? std::optional(own->density()) : std::nullopt;
  device_.draw_into(own ? &own->texture() : nullptr);
}

void DeviceCanvas::overlay(const RenderTarget& target, Blend blend) {
  // Stretches the target over the whole view, whatever its own density: one made at 0.5 and laid
  // on a picture at 2 is enlarged four times each way.
  stamp(static_cast<const Target&>(target).texture(),
        {0, 0, view.width() * density(), view.height() * density()}, colours::white,
        blend == Blend::normal ? Mixing::over_layer : mixing_of(blend));
}

}  // namespace grimbolt

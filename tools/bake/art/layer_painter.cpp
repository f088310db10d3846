/*
 * Paints a sprite by walking its layers recursively and collecting quads. `paint` sets up the
 * frame, `paint_copies` repeats a layer, and `paint_layer` gathers its contents and limb, then
 * places, colours and clips them. The contents lead back to these methods through nested layers,
 * templates and sprites. Parameters travel down in contexts that are copied at each level, while
 * placements and tints are applied on the way back up.
 */
#include "bake/art/layer_painter.h"

#include <algorithm>
#include <cmath>

#include "bake/art/limb.h"

namespace grimbolt::art {
namespace {

// Bounds both the nesting of layers and the chain of templates that `setting` follows.
constexpr int deepest_nesting = 64;
constexpr int most_frames = 2000;

// One list serves layers, templates and sprites, since all are painted as layers. A new key must
// be added here, or `check_keys` refuses it.
constexpr std::string_view known_keys[] = {
    // What a layer shows, and when.
    "part", "sprite", "use", "with", "defaults", "layers", "show", "frame",
    // Where, and in what colour.
    "at", "turn", "skew", "scale", "pivot", "clip", "tint", "opacity", "glow",
    // Its copies.
    "repeat", "counter", "step",
    // A limb.
    "limb", "reach", "knee", "upper", "lower", "end",
    // A whole sprite.
    "name", "each", "frames", "mask"};

void check_keys(const Value& layer) {
  for (const Value& entry : layer.items) {
    if (std::ranges::find(known_keys, entry.key) == std::end(known_keys)) {
      entry.fail("unknown key " + entry.key);
    }
  }
}

// `place` goes on the left, so it acts after the placement a quad already has.
void append(Quads& quads, Quads more, const Affine& place = {}) {
  for (Quad& quad : more) {
    quad.place = place * quad.place;
    quads.push_back(quad);
  }
}

// Entries are bound one by one, so each can use those above it. A default gives way to any binding
// already there, including one inherited from an enclosing layer.
Context with_parameters(const Value& layer, Context context) {
  for (const Value& given : layer.entries_of("with")) context.bind(given.key, given);
  for (const Value& fallback : layer.entries_of("defaults")) {
    if (!context.has(fallback.key)) context.bind(fallback.key, fallback);
  }
  return context;
}

bool is_shown(const Value& layer, const Context& outer) {
  const Value* written = layer.find("show");
  if (written == nullptr) return true;
  const auto [show, context] = outer.resolve(*written);
  if (show.type != Value::Type::list) return context.number(show) > 0;
  const auto [first, last] = context.point(show);
  // The last frame counts in full: [2, 4] still shows at 4.5, but not at 5.
  return context.frame >= first && context.frame < last + 1;
}

// The factors act from right to left: the pivot goes to the origin, then come scale, skew and
// turn, and last the move to `at`. With pivot [5, 5], scale 2 and `at` [20, 10], the point (5, 5)
// lands on (20, 10) and (6, 5) on (22, 10).
Affine placement(const Value& layer, const Context& context) {
  const Vec2 slant = unit_vector(context.number_or(layer, "skew", 0));
  // Sprite files turn clockwise, as SVG does.
  return Affine::moving(context.point_or(layer, "at", {})) *
         Affine::turning(-context.number_or(layer, "turn", 0)) *
         Affine{.down = {-slant.y / slant.x, 1}} *
         Affine::scaling(context.point_or(layer, "scale", {1, 1})) *
         Affine::moving(context.point_or(layer, "pivot", {}) * -1);
}

void apply_colour(const Value& layer, const Context& context, Quads& quads) {
  Tint tint = layer.find("tint") ? context.tint(layer["tint"]) : Tint{};
  // Eases that overshoot can push the opacity out of range, hence the clamp.
  tint.opacity = std::clamp(context.number_or(layer, "opacity", 1), 0.0, 1.0);
  const bool glows = context.number_or(layer, "glow", 0) > 0;
  for (Quad& quad : quads) {
    quad.tint = quad.tint * tint;
    // A glow set deeper down stays on, whatever the outer layers say.
    quad.glows |= glows;
  }
  std::erase_if(quads, [](const Quad& quad) { return quad.tint.opacity == 0; });
}

Quads clipped(const Quads& quads, const Box& box) {
  Quads kept;
  for (const Quad& quad : quads) {
    if (const std::optional<Quad> piece = clipped(quad, box)) kept.push_back(*piece);
  }
  return kept;
}

}  // namespace

Quads LayerPainter::paint(const SpriteSource& sprite, double frame) const {
  Context context = sprite.context;
  context.frames = frame_count(sprite);
  // Wraps into 0 up to the frame count, also from below: of 8 frames, 13 becomes 5 and -1 becomes
  // 7.
  context.frame = frame - context.frames * std::floor(frame / context.frames);
  return paint_copies(*sprite.table, context);
}

int LayerPainter::frame_count(const SpriteSource& sprite) const {
  const auto [written, context] = setting(sprite, "frames");
  if (written == nullptr) return 1;
  const double frames = context.number(*written);
  if (frames < 1 || frames > most_frames || frames != std::floor(frames)) {
    written->fail("frames must be a whole number from 1 to " + std::to_string(most_frames));
  }
  return static_cast<int>(frames);
}

// Walks from the sprite along its chain of templates and stops at the first that has the key. Each
// step binds that level's parameters before `use` is read, since the template's name may depend on
// them.
std::pair<const Value*, Context> LayerPainter::setting(const SpriteSource& sprite,
                                                       std::string_view key) const {
  const Value* layer = sprite.table;
  Context context = sprite.context;
  for (int depth = 0; depth < deepest_nesting; ++depth) {
    context = with_parameters(*layer, context);
    const Value* use = layer->find("use");
    if (layer->find(key) || use == nullptr) return {layer->find(key), context};
    layer = &sources_.template_named(context.text(*use), *use);
  }
  layer->fail("this template uses itself");
}

// A table is a layer, a list is several from back to front, and anything else names a part. A
// `$name` is followed first, so whole layers can be passed as parameters.
Quads LayerPainter::paint_any(const Value& written, const Context& outer) const {
  const auto [value, context] = outer.resolve(written);
  if (value.type == Value::Type::table) return paint_copies(value, context);
  if (value.type != Value::Type::list) return paint_part(value, context);
  Quads quads;
  for (const Value& layer : value.items) append(quads, paint_any(layer, context));
  return quads;
}

Quads LayerPainter::paint_copies(const Value& layer, const Context& outer) const {
  check_keys(layer);
  if (!layer.find("repeat")) return paint_layer(layer, outer);

  const Context context = with_parameters(layer, outer);
  const Value* counter = layer.find("counter");
  const double copies = context.number(layer["repeat"]);
  const Vec2 step = context.point_or(layer, "step", {});
  Quads quads;
  // A fractional count rounds up: 2.5 gives the indices 0, 1 and 2. Zero or less gives no copies.
  for (int index = 0; index < copies; ++index) {
    Context counted = outer;
    // The counter is bound beneath the layer's own parameters, which `paint_layer` adds on top, so
    // `with` can use it. The binding must own its number, which nothing else keeps alive.
    counted.bind(
        counter ? std::string_view(counter->text) : "i",
        std::make_shared<const Value>(Value{.source = layer.source, .number = 1.0 * index}));
    // The step acts after the layer's own placement and clip, so turning the layer does not turn
    // the row, and the clip box moves with each copy.
    append(quads, paint_layer(layer, counted), Affine::moving(step * index));
  }
  return quads;
}

Quads LayerPainter::paint_layer(const Value& layer, const Context& outer) const {
  const Context context = with_parameters(layer, outer);
  if (!is_shown(layer, context)) return {};
  // Hidden layers return before this, so a recursion that `show` ends in time is allowed.
  if (++depth_ > deepest_nesting) layer.fail("this layer contains itself");

  Context inner = context;
  // The `frame` key shifts time for the contents only. Placement, limb, colour and clip keep the
  // layer's own frame.
  inner.frame = context.number_or(layer, "frame", context.frame);
  Quads quads;
  append(quads, paint_contents(layer, inner), placement(layer, context));
  // The limb skips `placement` and starts from `at` by itself, so turn, skew, scale and pivot do
  // not touch it.
  if (layer.find("limb")) append(quads, paint_limb(layer, context));
  apply_colour(layer, context, quads);
  --depth_;
  const Value* clip = layer.find("clip");
  // Clipping comes after placement, so the box is in the coordinates around the layer.
  return clip ? clipped(quads, context.box(*clip)) : quads;
}

Quads LayerPainter::paint_contents(const Value& layer, const Context& context) const {
  Quads quads;
  if (const Value* part = layer.find("part")) append(quads, paint_part(*part, context));
  if (const Value* sprite = layer.find("sprite")) {
    const std::string name = context.text(*sprite);
    // A sprite is read with its own context and takes only the frame from here, whereas a template
    // below receives all the parameters. An empty name paints nothing in either case.
    if (!name.empty()) append(quads, paint(sources_.sprite(name, *sprite), context.frame));
  }
  if (const Value* use = layer.find("use")) {
    const std::string name = context.text(*use);
    if (!name.empty()) append(quads, paint_copies(sources_.template_named(name, *use), context));
  }
  if (const Value* layers = layer.find("layers")) append(quads, paint_any(*layers, context));
  return quads;
}

Quads LayerPainter::paint_part(const Value& name, const Context& context) const {
  const std::string text = context.text(name);
  if (text.empty()) return {};
  const auto part = parts_.find(text);
  if (part == parts_.end()) name.fail("unknown part " + text);
  return {part->second};
}

Quads LayerPainter::paint_limb(const Value& layer, const Context& context) const {
  const auto [upper_length, lower_length] = context.point(layer["limb"]);
  if (upper_length <= 0 || lower_length <= 0) layer.fail("a limb's bones need lengths above 0");
  const Vec2 root = context.point_or(layer, "at", {});
  // `reach` is written in the same coordinates as `at`, but the pose starts at the origin: `at`
  // [10, 0] and `reach` [10, 30] give the target [0, 30].
  const LimbPose pose = pose_limb(upper_length, lower_length, context.point(layer["reach"]) - root,
                                  context.number_or(layer, "knee", 0) > 0);
  Quads quads;
  for (const auto& [key, place] :
       {std::pair{"upper", pose.upper}, {"lower", pose.lower}, {"end", pose.end}}) {
    const Value* piece = layer.find(key);
    if (piece) append(quads, paint_any(*piece, context), Affine::moving(root) * place);
  }
  return quads;
}

}  // namespace grimbolt::art

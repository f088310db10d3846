/*
 * Turns flat shapes marked as cels in an SVG part into shaded ones, by rewriting the part's tree
 * in place. `Shader` first puts one thick ink silhouette behind the whole part, then replaces each
 * cel with a group that holds a clip, the shadow, rim and base tones, the cel's marks and a thin
 * line. The silhouette must come first, since it looks for the cels that the replacing removes.
 * Attributes such as `data-shadow` override the defaults cel by cel.
 */
#include "bake/art/cel_shading.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "bake/art/hex_colour.h"
#include "bake/art/quad.h"
#include "runtime/core/geometry.h"

namespace grimbolt::art {
namespace {

using Element = pugi::xml_node;

constexpr const char* ink = "#1c1126";
// An SVG stroke straddles its outline, so about half of this shows outside the shape.
constexpr double outer_ink_width = 4;
constexpr double line_width = 1.1;
// In SVG y grows downwards, so the lit shape moves right and up, and the shadow is left showing at
// the left and below. The rim's shift goes the other way and leaves the light at the top right.
constexpr Vec2 shadow_shift{1.5, -2};
constexpr Vec2 rim_shift{-0.5, 1.3};
/// Leaves out the ink above a limb's joint, so that it melts into the limb that it hangs from.
constexpr const char* below_the_joint = "M-200,-1 H200 V200 H-200Z";

// Caps each channel before it is narrowed to a byte, for a gain above 1 could otherwise wrap a
// bright channel round to a dark one.
Colour scaled(Colour colour, const Tint& by) {
  const auto channel = [](double value) {
    return static_cast<std::uint8_t>(std::lround(std::min<double>(value, Colour::full)));
  };
  return {channel(colour.red * by.red), channel(colour.green * by.green),
          channel(colour.blue * by.blue)};
}

// Green is cut the most, which pulls the tone towards violet: #ff5e24, or 255, 94, 36, becomes
// 189, 59, 27.
Colour shadow_tone(Colour base) {
  constexpr Tint violet_shade{.red = 0.74, .green = 0.63, .blue = 0.76};
  return scaled(base, violet_shade);
}

Colour rim_tone(Colour base) {
  constexpr Colour warm_light{255, 251, 224};
  constexpr double gain = 1.15;
  constexpr double warmth = 0.3;
  return mix(scaled(base, {gain, gain, gain}), warm_light, warmth);
}

// A missing attribute reads as an empty string, so it matches no value that is asked for here.
bool has(Element element, const char* attribute, std::string_view value) {
  return element.attribute(attribute).value() == value;
}
bool is_cel(Element element) { return has(element, "class", "cel"); }
bool is_group(Element element) { return element.name() == std::string_view("g"); }
// A cel is either a lone shape or a group whose first child is the shape and whose other children
// are marks on it. An empty group gives a null node, which `replace` rejects.
Element shape_of(Element cel) { return is_group(cel) ? cel.first_child() : cel; }

/// The element that carries a cel's setting, which may be written on the shape or on its group.
Element holder(Element cel, const char* setting) {
  return shape_of(cel).attribute(setting) ? shape_of(cel) : cel;
}

// Removes the old attribute first, for appending alone would leave two of the same name.
void set(Element element, const char* attribute, const std::string& value) {
  element.remove_attribute(attribute);
  element.append_attribute(attribute) = value.c_str();
}

Element add_group(Element parent, Vec2 shift) {
  const Element group = parent.append_child("g");
  set(group, "transform", fmt::format("translate({} {})", shift.x, shift.y));
  return group;
}

/// Adds the cel's bare outline, without any paint of its own.
Element add_outline(Element parent, Element cel) {
  Element outline = parent.append_copy(shape_of(cel));
  // With its own paint gone, the outline takes the fill and stroke of the group it is put in, or
  // those that the caller sets.
  for (const char* paint : {"id", "class", "fill", "stroke", "stroke-width", "opacity"}) {
    outline.remove_attribute(paint);
  }
  // The group around a lone shape has already taken over its transform, which would otherwise
  // apply twice. A shape inside a cel group keeps its own, since that group passes on just the
  // group's transform.
  if (!is_group(cel)) outline.remove_attribute("transform");
  return outline;
}

void copy_attributes(Element from, Element to, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (!from.attribute(name).empty()) to.append_copy(from.attribute(name));
  }
}

// Lists a cel before the cels inside it, in document order. `run` relies on this when it goes
// through the list backwards.
void find_cels(Element parent, std::vector<Element>& cels) {
  for (const Element child : parent.children()) {
    if (is_cel(child)) cels.push_back(child);
    find_cels(child, cels);
  }
}

/// Adds the outlines of the cels in `parent`, each in its own place.
void add_silhouettes(Element parent, Element to) {
  for (const Element child : parent.children()) {
    if (!is_cel(child) && !is_group(child)) continue;
    // Leaves out the whole branch, including any cels deeper inside.
    if (has(holder(child, "data-ink"), "data-ink", "none")) continue;
    const Element group = to.append_child("g");
    copy_attributes(child, group, {"transform", "clip-path", "opacity"});
    // A cel gives just the outline of its shape. Cels among its marks need no ink of their own, as
    // they are clipped to that shape.
    if (is_cel(child)) {
      add_outline(group, child);
    } else {
      add_silhouettes(child, group);
    }
  }
}

/// Shades the cels of one part.
class Shader {
 public:
  Shader(const SvgFile& file, Element part) : file_(file), part_(part) {}

  void run() {
    std::vector<Element> cels;
    find_cels(part_, cels);
    if (cels.empty()) return;
    const bool open_joint = has(part_, "data-joint", "open");
    if (is_group(part_) && !has(part_, "data-ink", "none")) add_outer_ink(open_joint);
    // Inner cels first, for their parents copy them.
    std::for_each(cels.rbegin(), cels.rend(), [&](Element cel) {
      // The first cel in the document is the one that joins the limb above, so a line round it
      // would draw the seam that the open joint is to hide.
      const bool melts_into_joint = open_joint && cel == cels.front();
      replace(cel, /*lined=*/!melts_into_joint);
    });
  }

 private:
  void add_outer_ink(bool open_joint) {
    // The silhouettes are gathered outside the part, for a group inside it would be met by the
    // very walk that fills it.
    pugi::xml_document scratch;
    const Element group = scratch.append_child("g");
    set(group, "fill", ink);
    set(group, "stroke", ink);
    set(group, "stroke-width",
        fmt::format("{}", file_.size_or(part_, "data-ink", outer_ink_width)));
    add_silhouettes(part_, group);
    if (open_joint) {
      // The clip keeps what lies between -200 and 200 across and from -1 to 200 down. It sits
      // inside the group so that it is copied along with it.
      Element clip = add_clip(group);
      set(clip.append_child("path"), "d", below_the_joint);
      clip_to(group, clip);
    }
    // What comes first is drawn first, so the ink lies behind all the cels.
    part_.prepend_copy(group);
  }

  void replace(Element cel, bool lined) {
    if (!shape_of(cel) || is_group(shape_of(cel))) file_.fail(cel, "a cel starts with its shape");
    // Takes the cel's own place among its siblings, which keeps the drawing order. The cel itself
    // goes last, once everything has been copied from it.
    Element whole = cel.parent().insert_child_before("g", cel);
    copy_attributes(cel, whole, {"id", "transform", "opacity", "clip-path"});
    const Element clip = add_clip(whole);
    add_outline(clip, cel);

    Element inside = whole.append_child("g");
    clip_to(inside, clip);
    add_tones(inside, cel, clip);
    if (is_group(cel)) {
      // The marks lie over the tones and are clipped to the shape, but do not move with the shadow
      // or the rim. Inner cels among them are already shaded.
      for (Element mark = shape_of(cel).next_sibling(); mark; mark = mark.next_sibling()) {
        inside.append_copy(mark);
      }
    }
    if (lined) add_line(whole, cel);
    cel.parent().remove_child(cel);
  }

  /// The shadow is what the shape leaves uncovered when it is shifted, and so is the rim.
  void add_tones(Element inside, Element cel, Element clip) const {
    const Colour base = base_colour(cel);
    const auto paint = [&](Element parent, const char* setting, Colour otherwise) {
      const Element outline = add_outline(parent, cel);
      set(outline, "fill",
          holder(cel, setting).attribute(setting).as_string(to_hex(otherwise).c_str()));
      set(outline, "stroke", "none");
    };
    const Vec2 shadow = shift(cel, "data-shadow", shadow_shift);
    const Vec2 rim = shift(cel, "data-rim", rim_shift);
    if (shadow != Vec2{}) paint(inside, "data-shade", shadow_tone(base));
    const Element lit = add_group(inside, shadow);
    // Without a rim the base colour fills the lit shape directly.
    if (rim == Vec2{}) return paint(lit, "fill", base);
    // The clip moves along with the shifted group, and so keeps the base colour below from
    // spreading back over the shadow.
    clip_to(lit, clip);
    paint(lit, "data-light", rim_tone(base));
    // This group sits inside the shifted one, so the shadow's shift is taken off again. By default
    // it moves by (-2, 3.3), which after (1.5, -2) comes to the rim's (-0.5, 1.3).
    paint(add_group(lit, rim - shadow), "fill", base);
  }

  void add_line(Element whole, Element cel) const {
    const Element setting = holder(cel, "data-line");
    if (has(setting, "data-line", "none")) return;
    // Goes into the outer group, not the clipped one, which would cut off the outer half of the
    // stroke. Coming last, it also covers the edges of the marks.
    const Element line = add_outline(whole, cel);
    set(line, "fill", "none");
    set(line, "stroke", ink);
    set(line, "stroke-width", fmt::format("{}", file_.size_or(setting, "data-line", line_width)));
  }

  // Climbs from the shape to the nearest ancestor with a fill, as SVG inherits it. If there is
  // none, the climb ends at a null node, whose empty fill is no colour.
  Colour base_colour(Element cel) const {
    Element painted = shape_of(cel);
    while (!painted.empty() && painted.attribute("fill").empty()) painted = painted.parent();
    const std::optional<Colour> base = parse_hex(painted.attribute("fill").value());
    if (!base) file_.fail(cel, "a cel needs a fill such as #ff5e24");
    return *base;
  }

  // A missing setting gives the default and `none` gives no shift. Otherwise `2,-3` and `2 -3`
  // both read as 2 to the right and 3 up.
  Vec2 shift(Element cel, const char* setting, Vec2 otherwise) const {
    std::string text = holder(cel, setting).attribute(setting).value();
    if (text.empty()) return otherwise;
    if (text == "none") return {};
    std::ranges::replace(text, ',', ' ');
    Vec2 by;
    if (!(std::istringstream(text) >> by.x >> by.y)) {
      file_.fail(cel, fmt::format("{} must be two numbers or none", setting));
    }
    return by;
  }

  Element add_clip(Element parent) {
    const Element clip = parent.append_child("clipPath");
    set(clip, "id", fmt::format("{}.{}", part_.attribute("id").value(), ++clips_));
    return clip;
  }

  static void clip_to(Element element, Element clip) {
    set(element, "clip-path", fmt::format("url(#{})", clip.attribute("id").value()));
  }

  const SvgFile& file_;
  Element part_;
  int clips_ = 0;
};

}  // namespace

void shade_cels(const SvgFile& file, pugi::xml_node part) { Shader(file, part).run(); }

}  // namespace grimbolt::art

/*
 * Cuts SVG files into parts, one for each top-level g element. The splitter goes through a file
 * three times: first it notes which top-level element owns each id, then it turns references into
 * needs between those elements, and last it checks, describes and shades them. After that, parts()
 * prints each part behind the definitions it needs, directly or through others. read_parts does
 * this for every file and keeps names unique across them.
 */
#include "bake/art/part_source.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>

#include "bake/art/cel_shading.h"
#include "bake/art/svg_check.h"
#include "runtime/core/asset_error.h"
#include "runtime/core/document.h"

namespace grimbolt::art {
namespace {

using Element = pugi::xml_node;

constexpr double usual_scale = 2;

bool is(Element element, std::string_view tag) { return element.name() == tag; }

void visit(Element element, const auto& action) {
  action(element);
  for (const Element child : element.children()) visit(child, action);
}

/// The id that an attribute points at, if any.
std::string_view reference(pugi::xml_attribute attribute) {
  // In "url(#glow)" the bracket stands at 9, so the 9 - 5 = 4 characters after the prefix are
  // taken: "glow".
  constexpr std::string_view url = "url(#";
  const std::string_view value = attribute.value();
  if (value.starts_with(url)) return value.substr(url.size(), value.find(')') - url.size());
  const bool is_link = std::string_view(attribute.name()).ends_with("href");
  return is_link && value.starts_with('#') ? value.substr(1) : std::string_view();
}

std::string text_of(Element element) {
  std::ostringstream text;
  element.print(text, "", pugi::format_raw);
  return text.str();
}

/// Splits a file into parts that each stand alone.
class Splitter {
 public:
  explicit Splitter(const std::string& path) : file_(path) {
    for (const Element top : file_.root().children())
      visit(top, [&](Element e) { note_id(e, top); });
    // Every id must be noted before this, for an element may refer to one that stands further
    // down.
    for (const Element top : file_.root().children()) {
      visit(top, [&](Element e) { note_references(e, top); });
    }
    for (const Element top : file_.root().children()) {
      visit(top, [&](Element e) { check_element(file_, e); });
      if (is(top, "g")) {
        parts_.emplace_back(top, describe(top));
      } else if (!is(top, "defs") && !is(top, "title") && !is(top, "desc")) {
        file_.fail(top, "only <g id=...> and <defs> may stand at the top level");
      }
      shade_cels(file_, top);
    }
  }

  std::vector<PartSource> parts() const {
    std::vector<PartSource> parts;
    // Each pair is copied, so moving the part out below leaves parts_ whole.
    for (auto [element, part] : parts_) {
      std::set<Element> needed;
      gather(element, needed);
      std::string definitions;
      // Goes through the file and not the set, which is ordered by node address and so may differ
      // from run to run. The picture cache names its entries by a hash of this text, so the order
      // must hold still.
      for (const Element top : file_.root().children()) {
        // gather puts the part itself in the set too; printing it here as well would repeat its
        // ids.
        if (top != element && needed.contains(top)) definitions += text_of(top);
      }
      part.svg = fmt::format("<defs>{}</defs>{}", definitions, text_of(element));
      parts.push_back(std::move(part));
    }
    return parts;
  }

 private:
  void note_id(Element element, Element top) {
    const std::string id = element.attribute("id").value();
    if (!id.empty() && !owners_.emplace(id, top).second) {
      file_.fail(element, fmt::format("the id {} is used twice", id));
    }
  }

  void note_references(Element element, Element top) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string id(reference(attribute));
      if (id.empty()) continue;
      if (!owners_.contains(id)) file_.fail(element, fmt::format("this file has no #{}", id));
      needs_[top].insert(owners_[id]);
    }
  }

  // An element already in the set is not entered again, so elements that refer to themselves or to
  // each other in a ring end the recursion.
  void gather(Element top, std::set<Element>& needed) const {
    if (!needed.insert(top).second || !needs_.contains(top)) return;
    for (const Element other : needs_.at(top)) gather(other, needed);
  }

  PartSource describe(Element top) const {
    PartSource part{.name = top.attribute("id").value(),
                    .file = file_.path(),
                    .line = file_.line_of(top),
                    .scale = file_.size_or(top, "data-scale", usual_scale),
                    .tile = top.attribute("data-tile").as_bool()};
    if (part.name.empty()) file_.fail(top, "a part needs an id");
    // The rasteriser divides by the scale. size_or has already refused a negative one.
    if (part.scale == 0) file_.fail(top, "data-scale must be above 0");
    // With x and y at -8 and both sides 16, the cut runs from -8 to 8 each way. A tile that begins
    // with anything else has no cut, and is trimmed to its paint.
    if (const Element first = top.first_child(); part.tile && is(first, "rect")) {
      const auto number = [&](const char* name) { return first.attribute(name).as_double(); };
      part.cut = Box{0, 0, number("width"), number("height")}.moved({number("x"), number("y")});
    }
    return part;
  }

  SvgFile file_;
  std::map<std::string, Element> owners_;       ///< The top-level element in which each id lies.
  std::map<Element, std::set<Element>> needs_;  ///< Between top-level elements.
  std::vector<std::pair<Element, PartSource>> parts_;
};

}  // namespace

void PartSource::fail(const std::string& problem) const {
  throw AssetError(file, line, name + ": " + problem);
}

std::vector<PartSource> read_parts(const std::string& folder) {
  std::vector<PartSource> parts;
  std::map<std::string, std::string> files;
  for (const std::string& path : files_below(folder, ".svg")) {
    for (PartSource& part : Splitter(path).parts()) {
      // emplace leaves an earlier entry alone, so on a clash known still holds the file that had
      // the name first.
      const auto [known, is_new] = files.emplace(part.name, path);
      if (!is_new) part.fail("there is a part of this name in " + known->second);
      parts.push_back(std::move(part));
    }
  }
  return parts;
}

}  // namespace grimbolt::art

#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace grimbolt::art {

/// An SVG source, which can say on what line a fault lies.
class SvgFile {
 public:
  explicit SvgFile(std::string path);

  pugi::xml_node root() const { return document_.document_element(); }
  const std::string& path() const { return path_; }
  int line_of(pugi::xml_node node) const { return line_at(offsets_.at(node)); }

  /// The attribute as a number that is not negative.
  double size_or(pugi::xml_node node, const char* attribute, double otherwise) const;

  /// Throws an `AssetError` that names the node's line and the part that it lies in.
  [[noreturn]] void fail(pugi::xml_node node, std::string_view problem) const;

 private:
  int line_at(std::ptrdiff_t offset) const;

  std::string path_;
  std::string text_;
  pugi::xml_document document_;
  /// Noted at once, for the parser forgets where a node stood as soon as it is copied.
  std::map<pugi::xml_node, std::ptrdiff_t> offsets_;
};

}  // namespace grimbolt::art

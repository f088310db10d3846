/*
 * Checks one element by itself; walking the tree is left to the caller. It looks at the tag, then
 * at the colours written in hex, then at the data of a path. The path readers share a view of that
 * data and take what they have read off its front, so an empty view means that all of it was
 * understood.
 */
#include "bake/art/svg_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "bake/art/hex_colour.h"

namespace grimbolt::art {
namespace {

constexpr std::string_view known_elements[] = {
    "g",        "defs", "use",     "symbol",         "title",          "desc",
    "path",     "rect", "circle",  "ellipse",        "line",           "polyline",
    "polygon",  "text", "tspan",   "textPath",       "style",          "marker",
    "clipPath", "mask", "pattern", "linearGradient", "radialGradient", "stop",
    "filter"};
/// The names of a filter's many steps all begin so.
constexpr std::string_view filter_step = "fe";

// Just the values that start with # are checked, so colour names and url references pass.
constexpr const char* paints[] = {"fill", "stroke", "stop-color", "data-shade", "data-light"};

struct PathCommand {
  char letter;
  std::string_view arguments;  ///< `n` for a number, `f` for a flag of one digit.
};

constexpr PathCommand path_commands[] = {
    {'m', "nn"},   {'l', "nn"},   {'h', "n"},  {'v', "n"},       {'c', "nnnnnn"},
    {'s', "nnnn"}, {'q', "nnnn"}, {'t', "nn"}, {'a', "nnnffnn"}, {'z', ""}};

void skip_separators(std::string_view& data) {
  // If nothing but separators is left the search gives npos, and the minimum then empties the
  // view.
  data.remove_prefix(std::min(data.find_first_not_of(" ,\t\r\n"), data.size()));
}

/// Takes one argument of that kind from the front of the data, if it is there.
bool take_argument(std::string_view& data, char kind) {
  skip_separators(data);
  // from_chars takes a minus sign but no plus.
  if (data.starts_with('+')) data.remove_prefix(1);
  // Flags may be written without a gap: "0110" in an arc is the flags 0 and 1 and then the number
  // 10. Numbers need no separator either where the next cannot continue the last, so "10-5" is
  // read as 10 and -5.
  const std::string_view digits = kind == 'f' ? data.substr(0, 1) : data;
  double number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  data.remove_prefix(end - digits.data());
  return error == std::errc();
}

/// Takes a command's letter and its arguments, which may be given several times over.
bool take_command(std::string_view& data) {
  const auto* command = std::ranges::find(
      path_commands, std::tolower(static_cast<unsigned char>(data.front())), &PathCommand::letter);
  if (command == std::end(path_commands)) return false;
  data.remove_prefix(1);
  do {
    for (const char kind : command->arguments) {
      if (!take_argument(data, kind)) return false;
    }
    // Brings the next command's letter to the front, which ends the loop. "L 1 2 3 4" goes round
    // twice, while "L 1 2 3" fails in its second round for want of a number. A command without
    // arguments goes round once.
    skip_separators(data);
  } while (!command->arguments.empty() && !data.empty() &&
           std::isalpha(static_cast<unsigned char>(data.front())) == 0);
  return true;
}

void check_path(const SvgFile& file, pugi::xml_node path) {
  constexpr std::size_t quoted_length = 24;
  std::string_view data = path.attribute("d").value();
  skip_separators(data);
  if (!data.starts_with('M') && !data.starts_with('m')) file.fail(path, "a path starts with M");
  while (!data.empty()) {
    // Kept from before the command is read, since even a failed attempt eats into the data.
    const std::string_view quote = data.substr(0, quoted_length);
    if (!take_command(data)) file.fail(path, fmt::format("cannot read the path at '{}'", quote));
  }
}

}  // namespace

void check_element(const SvgFile& file, pugi::xml_node element) {
  // Text nodes have no tag, and would fail as unknown elements.
  if (element.type() != pugi::node_element) return;
  const std::string_view tag = element.name();
  if (std::ranges::count(known_elements, tag) == 0 && !tag.starts_with(filter_step)) {
    file.fail(element, fmt::format("unknown element <{}>", tag));
  }
  for (const char* paint : paints) {
    const std::string_view colour = element.attribute(paint).value();
    if (colour.starts_with('#') && !parse_hex(colour)) {
      file.fail(element, fmt::format("{} is neither #rgb nor #rrggbb", colour));
    }
  }
  if (tag == "path") check_path(file, element);
}

}  // namespace grimbolt::art

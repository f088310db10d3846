/*
 * Reads a command line by taking words out of one shared list, `words_`. `number` and `integer`
 * fetch their text through `option` and check it with `parsed`; `needed_word` and `words` are
 * built on `word`. As `word` looks only at the front of the list, an option standing there hides
 * the plain words behind it until it has been taken.
 */
#include "common/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace grimbolt {
namespace {

template <class Number>
Number parsed(std::string_view name, const std::string& text, Number least, Number most) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `end` may point at the string's closing null, which is readable and shows that the whole text
  // was used: `12x` stops at the `x` and is refused. The range test is negated so that `nan`,
  // which fails both comparisons, is refused too.
  if (error != std::errc() || *end != '\0' || !(number >= least && number <= most)) {
    throw UsageError(fmt::format("{} needs a number from {} to {}", name, least, most));
  }
  return number;
}

}  // namespace

bool Arguments::flag(std::string_view name) { return std::erase(words_, name) > 0; }

// Takes only the first occurrence; a repeat stays for the next call, or for `finish` to reject.
std::optional<std::string> Arguments::option(std::string_view name) {
  const auto found = std::ranges::find(words_, name);
  if (found == words_.end()) return std::nullopt;
  if (found + 1 == words_.end()) throw UsageError(fmt::format("{} needs a value", name));
  std::string value = found[1];
  words_.erase(found, found + 2);
  return value;
}

double Arguments::number(std::string_view name, double otherwise, double least, double most) {
  const std::optional<std::string> text = option(name);
  return text ? parsed(name, *text, least, most) : otherwise;
}

int Arguments::integer(std::string_view name, int otherwise, int least) {
  const std::optional<std::string> text = option(name);
  return text ? parsed(name, *text, least, std::numeric_limits<int>::max()) : otherwise;
}

std::optional<std::string> Arguments::word() {
  if (words_.empty() || words_.front().starts_with("--")) return std::nullopt;
  std::string first = words_.front();
  words_.erase(words_.begin());
  return first;
}

std::string Arguments::needed_word(std::string_view what) {
  std::optional<std::string> next = word();
  if (!next) throw UsageError(fmt::format("{} is missing", what));
  return std::move(*next);
}

std::vector<std::string> Arguments::words() {
  std::vector<std::string> all;
  while (std::optional<std::string> next = word()) all.push_back(std::move(*next));
  return all;
}

void Arguments::finish() const {
  if (!words_.empty()) throw UsageError("unexpected " + words_.front());
}

}  // namespace grimbolt

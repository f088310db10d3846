#include "runtime/services/ini_document.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/core/strings.h"

namespace grimbolt {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The parser trims a value, so one that must keep its outer spaces, or a pair of outer quotes of
// its own, is written inside one more pair of quotes. Any value may be read so quoted.
constexpr char quote = '"';

bool is_quoted(std::string_view value) {
  return value.size() >= 2 && value.front() == quote && value.back() == quote;
}

bool needs_quotes(std::string_view value) {
  constexpr std::string_view spaces = " \t";
  return !value.empty() &&
         (spaces.find(value.front()) != std::string_view::npos ||
          spaces.find(value.back()) != std::string_view::npos || is_quoted(value));
}

/// The line without what precedes its first sign. A byte-order mark means nothing but at the very
/// start of a text, and elsewhere the parser would take it for part of a name, which, if it came
/// first in the file, would lose its mark at the next reading.
std::string_view from_first_sign(std::string_view line) {
  constexpr std::string_view spaces = " \t";
  for (;;) {
    line.remove_prefix(std::min(line.find_first_not_of(spaces), line.size()));
    if (!line.starts_with(byte_order_mark)) return line;
    line.remove_prefix(byte_order_mark.size());
  }
}

bool is_comment(std::string_view line) { return line.starts_with(';') || line.starts_with('#'); }

/// Such a line is kept from the parser, which would drop it without a word or let it swallow the
/// next one.
bool is_stray(std::string_view line) {
  if (line.empty()) return false;
  switch (line.front()) {
    case ';':
    case '#': return false;
    case '[': return line.find(']') == std::string_view::npos;
    case '=': return true;
    default: return line.find('=') == std::string_view::npos;
  }
}

}  // namespace

struct IniDocument::Parser : CSimpleIniA {};

IniDocument::IniDocument(std::string_view text) : parser_(std::make_unique<Parser>()) {
  has_stray_lines_ = text.find('\0') != std::string_view::npos;
  std::string lines(text);
  std::ranges::replace_if(
      lines, [](char byte) { return byte == '\0' || byte == '\r'; }, '\n');

  std::string sound_lines;
  for (std::string_view line : string_split('\n', lines)) {
    line = from_first_sign(line);
    if (is_stray(line)) {
      has_stray_lines_ = true;
      continue;
    }
    sound_lines.append(line).push_back('\n');
    // The parser keeps a comment with the key or the section that follows it, and drops the last.
    if (is_comment(line)) {
      last_comments_.append(line).push_back('\n');
    } else if (!line.empty()) {
      last_comments_.clear();
    }
  }

  parser_->SetSpaces(false);
  parser_->LoadData(sound_lines);
}

IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;
IniDocument::~IniDocument() = default;

std::optional<std::string> IniDocument::text(IniKey key) const {
  const char* value = parser_->GetValue(key.section, key.name);
  if (value == nullptr) return std::nullopt;
  const std::string_view stored(value);
  return std::string(is_quoted(stored) ? stored.substr(1, stored.size() - 2) : stored);
}

std::optional<double> IniDocument::number(IniKey key) const {
  const std::string value = text(key).value_or("");
  const char* const end = value.data() + value.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

void IniDocument::set(IniKey key, std::string_view value) {
  std::string stored = on_one_line(value);
  if (needs_quotes(stored)) stored = quote + stored + quote;
  parser_->SetValue(key.section, key.name, stored.c_str());
}

void IniDocument::set(IniKey key, int value) { set(key, std::to_string(value)); }

void IniDocument::remove_section(const char* section) { parser_->Delete(section, nullptr); }

std::string IniDocument::contents() const {
  std::string text;
  parser_->Save(text);
  return text + last_comments_;
}

}  // namespace grimbolt

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/document.h"
#include "runtime/core/utf8.h"
#include "support/spoken_lines.h"

// Turkish has letters that plain Latin lacks. A text typed without them still reads, so the fault
// shows only beside a text that has them: the same word spelt two ways on one screen.

namespace grimbolt {
namespace {

/// Every Turkish text of the screens, and every Turkish talk line.
std::vector<std::string> turkish_texts() {
  const std::string folder = BAKED_ASSETS "/texts/";
  std::vector<std::string> texts;
  for (const std::string& path : files_below(folder, ".toml")) {
    if (path.find('/', folder.size()) != std::string::npos) continue;  // The talk, read below.
    for (const auto& [key, forms] : Node::load(path).entries()) texts.push_back(forms["tr"].text());
  }
  for (const SpokenLine& spoken : every_spoken_line(Language::turkish)) {
    if (spoken.line != nullptr) texts.push_back(spoken.line->text);
  }
  return texts;
}

struct LetterPair {
  char32_t capital;
  char32_t small;
  char32_t plain;  ///< What a keyboard without it gives.
};

// The dotted and the dotless i are two letters, each with its own capital.
constexpr LetterPair turkish_letters[] = {
    {U'I', U'ı', U'i'}, {U'İ', U'i', U'i'}, {U'Ç', U'ç', U'c'}, {U'Ğ', U'ğ', U'g'},
    {U'Ö', U'ö', U'o'}, {U'Ş', U'ş', U's'}, {U'Ü', U'ü', U'u'},
};

char32_t small_letter(char32_t letter) {
  for (const LetterPair& pair : turkish_letters) {
    if (letter == pair.capital) return pair.small;
  }
  return letter >= U'A' && letter <= U'Z' ? letter - U'A' + U'a' : letter;
}

char32_t plain_letter(char32_t letter) {
  for (const LetterPair& pair : turkish_letters) {
    if (letter == pair.small) return pair.plain;
  }
  return letter;
}

bool is_letter(char32_t letter) {
  const auto is_turkish = [&](const LetterPair& pair) {
    return letter == pair.capital || letter == pair.small;
  };
  return (letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z') ||
         std::ranges::any_of(turkish_letters, is_turkish);
}

/// The words of a text in small letters, as Turkish makes them small.
std::vector<std::u32string> words_of(std::string_view text) {
  std::vector<std::u32string> words(1);
  while (const std::optional<Utf8Character> letter = front_character(text)) {
    text.remove_prefix(letter->bytes);
    if (is_letter(letter->code)) {
      words.back().push_back(small_letter(letter->code));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

/// Only for the letters above, which take two bytes at most.
std::string utf8_of(const std::u32string& word) {
  std::string text;
  for (const char32_t letter : word) {
    if (letter < 0x80) {
      text.push_back(static_cast<char>(letter));
    } else {
      text.push_back(static_cast<char>(0xC0 | (letter >> 6)));
      text.push_back(static_cast<char>(0x80 | (letter & 0x3F)));
    }
  }
  return text;
}

/// Words of their own that differ only in those letters.
const std::set<std::set<std::string>> true_pairs{
    {"mi", "mı"}, {"misin", "mısın"}, {"mu", "mü"},
    {"li", "lı"}, {"tik", "tık"},     {"koyun", "köyün"},
};

TEST(TurkishTexts, SpellEachWordOneWay) {
  std::map<std::u32string, std::set<std::string>> spellings;
  for (const std::string& text : turkish_texts()) {
    for (const std::u32string& word : words_of(text)) {
      std::u32string plain = word;
      std::ranges::transform(plain, plain.begin(), plain_letter);
      spellings[plain].insert(utf8_of(word));
    }
  }
  for (const auto& [plain, words] : spellings) {
    if (words.size() > 1 && !true_pairs.contains(words)) {
      ADD_FAILURE() << "spelt " << words.size() << " ways: " << *words.begin() << ", "
                    << *words.rbegin();
    }
  }
}

}  // namespace
}  // namespace grimbolt

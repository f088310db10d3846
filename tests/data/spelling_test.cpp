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
// shows only beside a text that has them: the same word spelt two ways on one screen. A mark
// squeezed between two words is a slip of the same kind, in either language, and so is an English
// compound run together in one text and not in another.

namespace grimbolt {
namespace {

/// Every text of the screens in that language, and every talk line.
std::vector<std::string> texts_in(Language language) {
  const std::string folder = BAKED_ASSETS "/texts/";
  const char* const code = language == Language::turkish ? "tr" : "en";
  std::vector<std::string> texts;
  for (const std::string& path : files_below(folder, ".toml")) {
    if (path.find('/', folder.size()) != std::string::npos) continue;  // The talk, read below.
    for (const auto& [key, forms] : Node::load(path).entries()) texts.push_back(forms[code].text());
  }
  for (const SpokenLine& spoken : every_spoken_line(language)) {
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

/// The words of a text in small letters, as Turkish makes them small. `inner` are the marks that a
/// word may hold, such as the apostrophe of "it's".
std::vector<std::u32string> words_of(std::string_view text, std::u32string_view inner = U"") {
  std::vector<std::u32string> words(1);
  while (const std::optional<Utf8Character> letter = front_character(text)) {
    text.remove_prefix(letter->bytes);
    const bool within = !words.back().empty() && inner.find(letter->code) != inner.npos;
    if (is_letter(letter->code) || within) {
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
  for (const std::string& text : texts_in(Language::turkish)) {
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

// "HEALTHPACK" beside "HEALTH PACK": a word that stands elsewhere as two was run together by a
// slip. Turkish has too many true pairs of the kind ("sende" and "sen de") to be checked so.
TEST(EnglishTexts, WriteEachCompoundOneWay) {
  const std::set<std::u32string> true_compounds{U"grimbolt"};  // The name, and the pun on it.
  std::set<std::u32string> words;
  std::map<std::u32string, std::string> pairs;
  for (const std::string& text : texts_in(Language::english)) {
    const std::vector<std::u32string> in_text = words_of(text, U"'");
    words.insert(in_text.begin(), in_text.end());
    for (std::size_t at = 1; at < in_text.size(); ++at) {
      pairs.emplace(in_text[at - 1] + in_text[at], text);
    }
  }
  for (const auto& [joined, text] : pairs) {
    if (words.contains(joined) && !true_compounds.contains(joined)) {
      ADD_FAILURE() << utf8_of(joined) << " is written as two words as well: " << text;
    }
  }
}

// "al,lambaya" and "VARDIR.RASTGELE" read as carelessness in either language.
TEST(Texts, LeaveASpaceAfterEachMarkBetweenWords) {
  constexpr std::u32string_view marks = U",.;:!?";
  for (const Language language : {Language::english, Language::turkish}) {
    for (const std::string& text : texts_in(language)) {
      std::u32string letters;
      for (std::string_view rest = text; const auto letter = front_character(rest);) {
        rest.remove_prefix(letter->bytes);
        letters.push_back(letter->code);
      }
      for (std::size_t at = 1; at + 1 < letters.size(); ++at) {
        const bool squeezed = marks.find(letters[at]) != std::u32string_view::npos &&
                              is_letter(letters[at - 1]) && is_letter(letters[at + 1]);
        EXPECT_FALSE(squeezed) << text;
      }
    }
  }
}

}  // namespace
}  // namespace grimbolt

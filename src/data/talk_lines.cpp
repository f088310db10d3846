/*
 * Loads the hero's talk into one list of variants per topic and finds lines in it. Loading goes
 * down from file to topic, variant and case, and turns the words for faces and plights into enum
 * values and predicates, so a lookup compares no text. An unknown word, a repeated topic or a
 * topic without lines is reported while loading.
 */
#include "data/talk_lines.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "runtime/core/asset_error.h"
#include "runtime/core/document.h"

namespace grimbolt {
namespace {

/// A word of the files and what it stands for.
template <class Meaning>
struct Word {
  std::string_view spelling;
  Meaning meaning;
};

// The faces bruised, bloodied and dying have no word here, so a file cannot ask for them.
constexpr auto faces = std::to_array<Word<Face>>({
    {"shout", Face::shout},
    {"wince", Face::wince},
    {"laugh", Face::laugh},
    {"smirk", Face::smirk},
    {"eager", Face::eager},
    {"wry", Face::wry},
});

// These overlap: with both vest and helmet on, "vest" and "helmet" hold but neither "_only" word
// does. The order of a variant's cases then decides.
constexpr auto conditions = std::to_array<Word<bool (*)(const Plight&)>>({
    {"vest", [](const Plight& hero) { return hero.vest; }},
    {"helmet", [](const Plight& hero) { return hero.helmet; }},
    {"vest_only", [](const Plight& hero) { return hero.vest && !hero.helmet; }},
    {"helmet_only", [](const Plight& hero) { return hero.helmet && !hero.vest; }},
    {"no_armour", [](const Plight& hero) { return !hero.vest && !hero.helmet; }},
    {"riot_shield", [](const Plight& hero) { return hero.riot_shield; }},
    {"wounded", [](const Plight& hero) { return hero.wounds != Wounds::none; }},
    {"bruised", [](const Plight& hero) { return hero.wounds == Wounds::bruised; }},
    {"bloodied", [](const Plight& hero) { return hero.wounds == Wounds::bloodied; }},
    {"dying", [](const Plight& hero) { return hero.wounds == Wounds::dying; }},
});

// Used for a case without "when"; it fits in every plight, so cases listed after it are never
// reached.
bool always(const Plight& /*plight*/) { return true; }

template <class Meaning, std::size_t size>
std::optional<Meaning> read_word(const std::optional<Node>& node,
                                 const std::array<Word<Meaning>, size>& words) {
  // A missing word is no error; the caller chooses the default.
  if (!node) return std::nullopt;
  const auto word = std::ranges::find(words, node->text(), &Word<Meaning>::spelling);
  // This must not return, since the line below would then read past the table.
  if (word == words.end()) node->fail(fmt::format("unknown word '{}'", node->text()));
  return word->meaning;
}

TalkLines::Case read_case(const Node& line, const Node& file) {
  line.allow_only({"when", "face", "face_tr", "shared", "en", "tr"});
  const auto shared = line.find("shared");
  // Shared wording is looked up in the same file, so several cases can use one text and still have
  // their own faces and plights.
  const Node wording = shared ? file["shared"][shared->text()] : line;
  const auto face = read_word(line.find("face"), faces);
  // Without "face_tr" the Turkish line takes the English face, and without either it has none.
  const auto turkish_face = read_word(line.find("face_tr"), faces);
  return {.applies = read_word(line.find("when"), conditions).value_or(always),
          .english = {.text = wording["en"].text(), .face = face},
          .turkish = {.text = wording["tr"].text(), .face = turkish_face ? turkish_face : face}};
}

// Keeps the cases in the order of the file, which find depends on.
TalkLines::Variant read_variant(const Node& variant, const Node& file) {
  if (!variant.is_list()) return {read_case(variant, file)};
  TalkLines::Variant cases;
  for (const Node& line : variant.list()) cases.push_back(read_case(line, file));
  return cases;
}

Topic read_topic(std::string_view key, const Node& topic) {
  // Stays 0 if the key does not begin with a number, and the range check then refuses it.
  int number = 0;
  std::from_chars(key.data(), key.data() + key.size(), number);
  if (number < 1 || number > topic_count) topic.fail(fmt::format("there is no topic {}", key));
  return static_cast<Topic>(number);
}

std::size_t index_of(Topic topic) { return static_cast<std::size_t>(topic) - 1; }

}  // namespace

TalkLines TalkLines::load(const std::string& folder) {
  TalkLines lines;
  for (const std::string& path : files_below(folder, ".toml")) {
    const Node file = Node::load(path);
    file.allow_only({"shared", "topic"});
    for (const auto& [key, topic] : file["topic"].entries()) {
      std::vector<Variant>& variants = lines.topics_[index_of(read_topic(key, topic))];
      if (!variants.empty()) topic.fail("this topic is in another file as well");
      for (const Node& variant : topic["variants"].list()) {
        variants.push_back(read_variant(variant, file));
      }
    }
  }
  // A gap shows only once all files are read, as a topic may be in whichever of them.
  for (int number = 1; number <= topic_count; ++number) {
    if (lines.variant_count(static_cast<Topic>(number)) == 0) {
      throw AssetError(folder, fmt::format("topic {} has no lines", number));
    }
  }
  return lines;
}

int TalkLines::variant_count(Topic topic) const {
  return static_cast<int>(topics_[index_of(topic)].size());
}

// The first case that applies wins. A variant outside 1..variant_count makes at() throw. The
// pointer leads into this object, so it must not outlive it.
const TalkLine* TalkLines::find(Topic topic, int variant, const Plight& plight,
                                Language language) const {
  for (const Case& line : topics_[index_of(topic)].at(static_cast<std::size_t>(variant - 1))) {
    if (line.applies(plight)) return language == Language::turkish ? &line.turkish : &line.english;
  }
  return nullptr;
}

}  // namespace grimbolt

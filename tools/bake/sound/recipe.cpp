/*
 * Reads one entry of a recipe file into a `Recipe`, with defaults filled in and words looked up.
 * `read_recipe` goes through the members of a set and has `read_layers` read the shared layers
 * anew for each, followed by the member's own. A `LayerReader` does the work for one layer: it
 * seeks each key in the layer first and then in the timbre that the layer names, and applies the
 * member's pitch and stretch to the values as it reads them.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace grimbolt::sound {
namespace {

using Formants = std::array<double, 3>;

const std::map<std::string, Source> sources{
    {"noise", Source::noise}, {"sine", Source::sine},     {"square", Source::square},
    {"saw", Source::saw},     {"ring", Source::ring},     {"grains", Source::grains},
    {"voice", Source::voice}, {"sample", Source::sample},
};

/// As a grown man says them.
const std::map<std::string, Formants> vowels{
    {"ah", {780, 1250, 2600}}, {"aa", {720, 1700, 2550}}, {"eh", {540, 1800, 2550}},
    {"ee", {310, 2200, 2950}}, {"oh", {520, 880, 2500}},  {"oo", {340, 750, 2400}},
    {"uh", {620, 1180, 2450}}, {"r", {470, 1300, 1650}},  {"m", {250, 1000, 2300}},
};

/// Semitones above C.
const std::map<std::string, int> note_names{
    {"C", 0},  {"C#", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
    {"F#", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11},
};

constexpr double longest_layer_seconds = 10;
constexpr double usual_attack = 0.0005;
constexpr double usual_fall = 40;

template <class Value>
Value look_up(const std::map<std::string, Value>& known, const std::string& word, const Node& at) {
  const auto found = known.find(word);
  if (found == known.end()) at.fail("unknown word `" + word + "`");
  return found->second;
}

// Splits at white space. The result is never empty, which `strikes` needs when it takes an index
// modulo the number of notes.
std::vector<std::string> words_of(const Node& node) {
  std::istringstream text(node.text());
  std::vector<std::string> words;
  for (std::string word; text >> word;) words.push_back(word);
  if (words.empty()) node.fail("expected at least one word");
  return words;
}

// A lone number counts as a list of one. The result is never empty, which `amounts_of` needs to
// take its minimum.
std::vector<double> numbers_of(const Node& node) {
  if (!node.is_list()) return {node.number()};
  std::vector<double> numbers;
  for (const Node& element : node.list()) numbers.push_back(element.number());
  if (numbers.empty()) node.fail("expected at least one number");
  return numbers;
}

/// Times and frequencies, which cannot be negative.
std::vector<double> amounts_of(const Node& node) {
  std::vector<double> amounts = numbers_of(node);
  if (std::ranges::min(amounts) < 0) node.fail("cannot be negative");
  return amounts;
}

// Zero is refused too, unlike in `amounts_of`. The limit applies before any stretch, and a stretch
// is itself read through here, so it must also be above 0 and at most 10.
double length_of(const Node& node) {
  const double seconds = node.number();
  if (seconds <= 0 || seconds > longest_layer_seconds) node.fail("is no length for a sound");
  return seconds;
}

/// The MIDI key of a note such as `F#4`.
int key_of(const std::string& note, const Node& at) {
  constexpr int highest_octave = 8;
  // The last character is the octave and the rest is the name: `F#4` gives 6 + (4 + 1) * 12 = 66.
  // A last character other than 0 to 8 is refused.
  const int octave = note.back() - '0';
  if (octave < 0 || octave > highest_octave) at.fail("`" + note + "` lacks its octave");
  return look_up(note_names, note.substr(0, note.size() - 1), at) +
         (octave + 1) * semitones_in_octave;
}

/// How one member of a set differs from the recipe.
struct Variation {
  double pitch = 1;
  // Multiplies the times of the strikes and the length of a layer, and divides the rate of its
  // wobbles. The attack and the length of a grain stay as they are.
  double stretch = 1;
};

/// Reads a layer for one member of a set. A key that the layer lacks is sought in its timbre.
class LayerReader {
 public:
  LayerReader(const Node& layer, const std::optional<Node>& timbres, Variation variation)
      : tables_{layer}, variation_(variation) {
    // Only the layer's own `like` is followed, so a lookup goes through two tables at most.
    if (const auto like = layer.find("like")) {
      const auto timbre = timbres ? timbres->find(like->text()) : std::nullopt;
      if (!timbre) like->fail("unknown timbre `" + like->text() + "`");
      tables_.push_back(*timbre);
    }
    // The timbre is checked along with the layer, since `bake_recipes` passes over the timbres
    // without reading them.
    for (const Node& table : tables_) {
      table.allow_only({"like",     "source",   "at",      "every",     "notes",  "seconds",
                        "gain",     "pitch",    "vibrato", "jitter",    "rate",   "partials",
                        "grain",    "spread",   "vowels",  "throat",    "breath", "growl",
                        "highpass", "bandpass", "lowpass", "resonance", "patch",  "drive",
                        "attack",   "envelope", "fall",    "tremolo"});
    }
  }

  // Keys that belong to one kind of source are read last and only for that kind, so a ring must
  // have `partials` and noise need not. Without a `pitch`, the layer gets the member's pitch as a
  // plain factor.
  Layer read() const {
    Layer layer{
        .source = look_up(sources, need("source").text(), need("source")),
        .strikes = strikes(),
        .seconds = length_of(need("seconds")) * variation_.stretch,
        .gain = curve_or("gain", 0),
        .pitch = frequency("pitch").value_or(Curve(variation_.pitch)),
        .vibrato = wobble("vibrato"),
        .jitter = number("jitter").value_or(0),
        .highpass = frequency("highpass"),
        .bandpass = frequency("bandpass"),
        .lowpass = frequency("lowpass"),
        .resonance = number("resonance").value_or(flat_resonance),
        .drive = number("drive"),
        .attack = number("attack").value_or(usual_attack),
        .envelope = curve_or("envelope", 1),
        .tremolo = wobble("tremolo"),
    };
    // A sample or an envelope, even one from the timbre, already shapes the gain, so the usual
    // loss of 40 dB is left out unless `fall` asks for one.
    const bool has_own_shape = layer.source == Source::sample || find("envelope");
    layer.fall = number("fall").value_or(has_own_shape ? 0 : usual_fall);
    if (layer.source == Source::ring) layer.partials = amounts_of(need("partials"));
    if (layer.source == Source::grains) layer.shower = shower();
    if (layer.source == Source::voice) layer.mouth = mouth();
    if (layer.source == Source::sample) layer.patch = patch();
    return layer;
  }

 private:
  std::optional<Node> find(std::string_view key) const {
    for (const Node& table : tables_) {
      if (auto found = table.find(key)) return found;
    }
    return std::nullopt;
  }

  // A key that neither table has is asked of the layer's own, so that the complaint points at the
  // layer and not at the timbre.
  Node need(std::string_view key) const {
    const auto found = find(key);
    return found ? *found : tables_.front()[key];
  }

  std::optional<double> number(std::string_view key) const {
    const auto found = find(key);
    return found ? std::optional(found->number()) : std::nullopt;
  }

  Curve curve_or(std::string_view key, double otherwise) const {
    const auto found = find(key);
    return found ? Curve(numbers_of(*found)) : Curve(otherwise);
  }

  // Serves the cut-offs as well as the pitch, so that they move together: for a member with a
  // pitch of 1.5, a lowpass of 800 becomes 1200 Hz.
  std::optional<Curve> frequency(std::string_view key) const {
    const auto found = find(key);
    if (!found) return std::nullopt;
    return Curve(amounts_of(*found)).times(variation_.pitch);
  }

  // The point holds hertz and depth. Dividing by the stretch keeps the number of swings: with a
  // stretch of 2, 6 Hz over 1 second becomes 3 Hz over 2 seconds.
  Wobble wobble(std::string_view key) const {
    const auto found = find(key);
    if (!found) return {};
    return {.hertz = found->point().x / variation_.stretch, .depth = found->point().y};
  }

  /// One for each time and each note. Where the times run out, the notes follow `every` so often.
  std::vector<Strike> strikes() const {
    const auto at = find("at");
    const auto notes = find("notes");
    // With `at` as [0, 0.5], three notes and `every` as 0.25, the times become 0, 0.5 and 0.75.
    // Without `every`, the notes left over all sound at the last time.
    std::vector<double> times = at ? amounts_of(*at) : std::vector{0.0};
    const std::vector<std::string> names = notes ? words_of(*notes) : std::vector<std::string>{};
    const double every = find("every") ? length_of(need("every")) : 0;
    while (times.size() < names.size()) times.push_back(times.back() + every);

    std::vector<Strike> strikes;
    for (std::size_t i = 0; i < times.size(); ++i) {
      strikes.push_back({.at = times[i] * variation_.stretch});
      // Where there are more times than notes, the notes start over.
      if (notes) strikes.back().key = key_of(names[i % names.size()], *notes);
    }
    return strikes;
  }

  Shower shower() const {
    return {.rate = Curve(amounts_of(need("rate"))),
            .seconds = length_of(need("grain")),
            .spread = need("spread").number()};
  }

  Mouth mouth() const {
    const Node spoken = need("vowels");
    Mouth mouth{.breath = number("breath").value_or(0), .growl = number("growl").value_or(0)};
    // Each formant takes its own path through the vowels: `ah ee` leads the first from 780 to 310
    // and the second from 1250 to 2200. A `throat` above 1 lowers them all, as 1.25 turns 780 into
    // 624.
    for (std::size_t formant = 0; formant < std::tuple_size_v<Formants>; ++formant) {
      std::vector<double> path;
      for (const std::string& vowel : words_of(spoken)) {
        path.push_back(look_up(vowels, vowel, spoken)[formant]);
      }
      mouth.formants.push_back(Curve(path).times(1 / number("throat").value_or(1)));
    }
    return mouth;
  }

  Patch patch() const {
    const Vec2 pair = need("patch").point();
    return {.bank = static_cast<int>(pair.x), .program = static_cast<int>(pair.y)};
  }

  std::vector<Node> tables_;
  Variation variation_;
};

std::vector<Layer> read_layers(std::initializer_list<Node> owners,
                               const std::optional<Node>& timbres, Variation variation) {
  std::vector<Layer> layers;
  for (const Node& owner : owners) {
    for (const Node& layer : owner.list_or_empty("layers")) {
      layers.push_back(LayerReader(layer, timbres, variation).read());
    }
  }
  if (layers.empty()) owners.begin()->fail("`layers` is missing");
  return layers;
}

}  // namespace

Recipe read_recipe(const Node& node, const std::optional<Node>& timbres) {
  node.allow_only({"priority", "loudness", "drive", "room", "layers", "members"});
  Recipe recipe{.priority = node["priority"].integer(), .loudness = node["loudness"].number()};
  if (const auto drive = node.find("drive")) recipe.drive = drive->number();
  if (const auto room = node.find("room")) {
    room->allow_only({"seconds", "gain"});
    recipe.room = Room{.seconds = length_of((*room)["seconds"]), .gain = (*room)["gain"].number()};
  }
  for (const Node& member : node.list_or_empty("members")) {
    member.allow_only({"pitch", "stretch", "layers"});
    const auto stretch = member.find("stretch");
    const Variation variation{.pitch = member.number_or("pitch", 1),
                              .stretch = stretch ? length_of(*stretch) : 1};
    recipe.members.push_back(read_layers({node, member}, timbres, variation));
  }
  // A recipe without members is a set of one at its own pitch and length, so `members` is never
  // empty.
  if (recipe.members.empty()) recipe.members.push_back(read_layers({node}, timbres, {}));
  return recipe;
}

}  // namespace grimbolt::sound

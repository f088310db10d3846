#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sound/filters.h"
#include "bake/sound/sampler.h"
#include "runtime/core/document.h"

// The recipes of assets/sounds/, as they are read. docs/sounds.md explains every key.

namespace grimbolt::sound {

enum class Source { noise, sine, square, saw, ring, grains, voice, sample };

/// A regular swing of the pitch or of the gain.
struct Wobble {
  double hertz = 0;
  double depth = 0;
};

/// One sounding of a layer.
struct Strike {
  double at = 0;           ///< Seconds into the sound.
  std::optional<int> key;  ///< The note, as a MIDI key.
};

/// The three lowest resonances of a mouth, in hertz, as it moves through its vowels.
struct Mouth {
  std::vector<Curve> formants;
  double breath = 0;  ///< Noise against tone.
  double growl = 0;   ///< How much weaker every other pulse of the throat is.
};

/// A shower of tiny rings at random pitches: rubble, glass, bones, sparks.
struct Shower {
  Curve rate{0};       ///< Grains a second.
  double seconds = 0;  ///< Of one grain.
  double spread = 0;   ///< Octaves to each side of the pitch.
};

/// One ingredient of a sound: a source, through filters, under an envelope.
struct Layer {
  Source source = Source::noise;
  std::vector<Strike> strikes;
  double seconds = 0;
  Curve gain{0};  ///< In decibels, from the first strike to the last.

  /// In hertz; but a factor where a strike has a note, and for a sample.
  Curve pitch{1};
  Wobble vibrato;
  double jitter = 0;

  std::vector<double> partials;  ///< Of a ring, as multiples of the pitch.
  Shower shower;
  Mouth mouth;
  Patch patch;

  std::optional<Curve> highpass;
  std::optional<Curve> bandpass;
  std::optional<Curve> lowpass;
  double resonance = flat_resonance;
  std::optional<double> drive;

  double attack = 0;
  double fall = 0;  ///< Decibels lost over the layer's length.
  Curve envelope{1};
  Wobble tremolo;
};

/// One sound, or a set of them.
struct Recipe {
  int priority = 0;
  double loudness = 0;
  std::optional<double> drive;
  std::optional<Room> room;
  /// The layers of each member.
  std::vector<std::vector<Layer>> members;
};

/// `timbres` holds the keys that a layer takes over by naming them with `like`.
Recipe read_recipe(const Node& node, const std::optional<Node>& timbres);

}  // namespace grimbolt::sound

// Sound effects as they are written: layers of tones, noise and instrument notes.
// docs/content/audio.md describes the format. Times are seconds and levels decibels.
#pragma once

#include <string>
#include <vector>

#include "bake/audio/band.h"
#include "base/data.h"

namespace bake {

/// Frequencies in hertz, passed through at even intervals.
using Glide = std::vector<double>;

struct Layer {
  enum class Source { kSine, kSaw, kSquare, kNoise, kCrackle, kInstrument };

  base::Line line;
  Source source = Source::kSine;
  double at = 0;
  double length = 0.15;
  double level = 0;  ///< Against the other layers, each being equally loud at 0.

  double times = 1;  ///< How often the layer sounds.
  double every = 0;  ///< The interval between those times, and between notes.
  double fade = 0;   ///< The change of level from each time to the next.

  const Instrument* instrument = nullptr;
  std::vector<std::vector<int>> notes;  ///< One chord after another.

  Glide hz;      ///< The pitch of a tone; the pops per second of a crackle.
  Glide band;    ///< The centre of a band-pass filter; empty for none.
  double q = 1;  ///< The filter's sharpness.
  double attack = 0.003;
  double hold = 0;     ///< At full level, after the attack; the rest of the length is decay.
  double vibrato = 0;  ///< Wobbles of the pitch per second.
  double tremolo = 0;  ///< Beats of the level per second.
};

struct Recipe {
  std::string name;
  std::string text;           ///< Its lines, to tell when it has changed.
  double level = 0;           ///< Against the loudness that effects have by default.
  double room = 0.1;          ///< How much it reverberates, 0 to 1.
  double length = 0;          ///< Where it is faded out; 0 lets it die away.
  std::vector<Layer> layers;  ///< None makes silence.
};

/// Throws base::DataError on a mistake. The file and the band must outlive the recipes.
[[nodiscard]] std::vector<Recipe> parse_recipes(const base::DataFile& file, const Band& band);

}  // namespace bake

// The instruments we can play, and the figures that they can play over a tune.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/data.h"

namespace bake {

/// A row of content/music/instruments.tsv.
struct Instrument {
  int bank = 0;      ///< In the sound font: 0 for General MIDI, 128 for drum kits.
  int program = 0;   ///< Counted from 0.
  int velocity = 0;  ///< How hard it is played, 1 to 127. This sets its tone; not its level.
  double pan = 0;    ///< Its seat, from -1 (left) to 1 (right).
  double room = 0;   ///< How much of it reverberates, 0 to 1.
};

/// Figures divide a bar into steps; every number of steps must divide this.
inline constexpr int kTicksPerBar = 48;

/// A row of content/music/figures.tsv.
struct Figure {
  enum class Kind { kTune, kSecond, kChords, kPedalledChords, kDrums };
  using Bar = std::vector<std::string>;

  Kind kind = Kind::kTune;
  double level = 0;  ///< Decibels against the tune.
  int pitch = 0;     ///< Semitones to shift a written line by, or the lowest key of a chord figure.
  std::vector<Bar> bars;  ///< Its steps; the bars repeat from the start of each section.
};

struct Band {
  /// Throws base::DataError on a bad row.
  Band(const base::DataFile& instrument_table, const base::DataFile& figure_table);

  std::map<std::string, Instrument, std::less<>> instruments;
  std::map<std::string, Figure, std::less<>> figures;
};

}  // namespace bake

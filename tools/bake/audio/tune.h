// A piece of music as it is written: an ABC lead sheet, and who plays what in each section.
// docs/content/audio.md describes the format.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/audio/band.h"
#include "bake/audio/harmony.h"
#include "base/data.h"

namespace bake {

struct WrittenBar {
  base::Line line;
  std::string notes;          ///< ABC, without the chord symbols.
  std::vector<Chord> chords;  ///< They share the bar equally.
};

struct Section {
  std::vector<WrittenBar> tune;
  std::vector<WrittenBar> second;  ///< Empty, or as long as the tune.
};

/// An instrument playing a figure. Both belong to the band.
struct Player {
  const Instrument* instrument;
  const Figure* figure;

  bool operator==(const Player&) const = default;
};

/// One time through a section.
struct Pass {
  base::Line line;
  std::string section;
  std::vector<Player> players;
};

struct Tune {
  /// Throws base::DataError on a mistake. The file and the band must outlive the tune.
  Tune(const base::DataFile& file, const Band& band);

  /// From the first note to the last bar line.
  [[nodiscard]] double seconds() const;
  /// Everyone who plays in any pass, in order of entry.
  [[nodiscard]] std::vector<Player> players() const;

  std::string header;  ///< The lines that set metre, unit, tempo and key.
  int eighths_per_bar = 0;
  double eighths_per_minute = 0;
  std::optional<double> ends_after;  ///< Seconds; a tune without it is a loop.
  std::map<std::string, Section> sections;
  std::vector<Pass> passes;
};

}  // namespace bake

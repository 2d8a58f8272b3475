/*
 * Reads the tables of instruments and figures into maps by name. Steps and pitches are checked
 * here, while the row is at hand to blame, so that the arranger can spell figures without checking
 * them again.
 */
#include "bake/audio/band.h"

#include <fmt/core.h>

#include "bake/audio/harmony.h"
#include "base/table.h"
#include "base/text.h"

namespace bake {
namespace {

void check_step(std::string_view step, Figure::Kind kind, const base::Row& row) {
  if (step == "." || step == "-") return;
  if (kind == Figure::Kind::kDrums) {
    // The number itself is dropped; the call is made for its check of the key.
    for (const std::string_view key : base::split(step, '+')) (void)row.line().to_int(key);
  } else if (step.size() != 1 || Chord::parse("C")->keys(step[0], 0).empty()) {
    row.fail(fmt::format("\"{}\" is no step", step));
  }
}

Figure parse_figure(const base::Row& row) {
  using enum Figure::Kind;
  Figure figure;
  figure.kind = row.choice<Figure::Kind>("kind", {{"tune", kTune},
                                                  {"second", kSecond},
                                                  {"chords", kChords},
                                                  {"pedalled", kPedalledChords},
                                                  {"drums", kDrums}});
  figure.level = row.real("level");
  // A written line has a pitch in semitones to shift by and no steps. The arranger tells it from
  // other figures by its empty `bars`.
  if (figure.kind == kTune || figure.kind == kSecond) {
    figure.pitch = row.integer("pitch");
    return figure;
  }
  if (figure.kind != kDrums) {
    const auto floor = parse_note(row.cell("pitch"));
    if (!floor) row.fail("the pitch must be a note such as G3");
    figure.pitch = *floor;
  }
  for (const std::string_view bar : base::split(row.cell("steps"), '|')) {
    const auto steps = base::words(bar);
    // 16 steps get 3 ticks each, but 5 would leave ticks over at the end of the bar. The test for
    // no steps comes first, as it guards the division.
    if (steps.empty() || kTicksPerBar % steps.size() != 0) {
      row.fail(fmt::format("the steps of a bar must divide {}", kTicksPerBar));
    }
    for (const std::string_view step : steps) check_step(step, figure.kind, row);
    figure.bars.emplace_back(steps.begin(), steps.end());
  }
  return figure;
}

}  // namespace

Band::Band(const base::DataFile& instrument_table, const base::DataFile& figure_table) {
  for (const base::Row& row : base::Table(instrument_table)) {
    instruments[row.text("name")] = {row.integer("bank"), row.integer("program"),
                                     row.integer("velocity"), row.real("pan"), row.real("room")};
  }
  for (const base::Row& row : base::Table(figure_table)) {
    figures[row.text("name")] = parse_figure(row);
  }
}

}  // namespace bake

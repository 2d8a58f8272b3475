/*
 * Reads a tune line by line into sections of bars and a list of passes that say who plays each
 * section. The reader remembers the current section and the voice that bars are appended to, so
 * header fields must come before the first P: line and notes after it. Passes refer to sections by
 * name and may precede them, which is why they are checked only once the whole file is read. The
 * length and the list of players are then worked out from the passes, not from the sections as
 * written.
 */
#include "bake/audio/tune.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace bake {
namespace {

/// The eighth notes in a fraction such as "3/4".
int eighths(std::string_view fraction, const base::Line& line) {
  const auto terms = base::split(fraction, '/');
  if (terms.size() != 2 || line.to_int(terms[1]) <= 0) line.fail("a fraction is expected");
  // Multiplying first keeps the integer division from cutting "3/4" to 0: 8 * 3 / 4 is 6.
  return 8 * line.to_int(terms[0]) / line.to_int(terms[1]);
}

Player parse_player(std::string_view word, const Band& band, const base::Line& line) {
  // A word without a colon has the same front and back, so both lookups can run before the count
  // of names is tested.
  const auto names = base::split(word, ':');
  const auto instrument = band.instruments.find(names.front());
  const auto figure = band.figures.find(names.back());
  if (names.size() != 2 || instrument == band.instruments.end() || figure == band.figures.end()) {
    line.fail(fmt::format("\"{}\" is not an instrument and a figure", word));
  }
  return {&instrument->second, &figure->second};
}

WrittenBar parse_bar(std::string_view text, const base::Line& line) {
  WrittenBar bar = {line, "", {}};
  // Chord symbols stand in quotes, so the pieces alternate between notes and chords, starting with
  // notes even if that piece is empty. The text "C"c4 "G"d4 yields the notes "c4 d4" and the
  // chords C and G; where a chord stood among the notes is not kept.
  const auto pieces = base::split(text, '"');
  for (size_t index = 0; index < pieces.size(); ++index) {
    if (index % 2 == 0) {
      bar.notes += pieces[index];
    } else if (const auto chord = Chord::parse(pieces[index])) {
      bar.chords.push_back(*chord);
    } else {
      line.fail(fmt::format("\"{}\" is no chord", pieces[index]));
    }
  }
  return bar;
}

/// Fills a tune from its lines, one after the other.
class Reader {
 public:
  Reader(Tune& tune, const Band& band) : tune_(tune), band_(band) {}

  void read(const base::Line& line) {
    const std::string_view text = line.text;
    if (text.starts_with('%')) {
      read_directive(line);
    } else if (text.size() > 1 && text[1] == ':') {
      read_field(text[0], base::trim(text.substr(2)), line);
    } else {
      if (bars_ == nullptr) line.fail("notes must follow a section's P: line");
      for (const std::string_view bar : base::split(text, '|')) {
        // Blank pieces are skipped, so bar lines at either end of a line, or doubled, add no empty
        // bars.
        if (!base::trim(bar).empty()) bars_->push_back(parse_bar(bar, line));
      }
    }
  }

 private:
  void read_directive(const base::Line& line) {
    const auto words = base::words(line.text);
    const auto add_players = [&](size_t first) {
      for (size_t index = first; index < words.size(); ++index) {
        tune_.passes.back().players.push_back(parse_player(words[index], band_, line));
      }
    };
    // A line that starts with a single % matches none of these branches and is ignored as a
    // comment, while an unknown or incomplete %% line is an error.
    if (words[0] == "%%play" && words.size() > 2) {
      tune_.passes.push_back({line, std::string(words[1]), {}});
      add_players(2);
    } else if (words[0] == "%%with" && !tune_.passes.empty()) {
      add_players(1);
    } else if (words[0] == "%%ends" && words.size() == 2) {
      tune_.ends_after = line.to_double(words[1]);
    } else if (words[0].starts_with("%%")) {
      line.fail("%%play, %%with or %%ends is expected, with its arguments");
    }
  }

  // Fields not named here, such as a title, have no effect.
  void read_field(char field, std::string_view value, const base::Line& line) {
    if (std::string_view("MLQK").find(field) != std::string_view::npos) {
      if (section_ != nullptr) line.fail("metre, unit, tempo and key hold for the whole tune");
      tune_.header += fmt::format("{}\n", line.text);
    }
    if (field == 'L' && value != "1/8") line.fail("the unit must be 1/8");
    if (field == 'M') tune_.eighths_per_bar = eighths(value, line);
    if (field == 'Q') {
      // For "1/4=120" this is 2 eighths times 120, or 240 a minute. Without an equals sign both
      // sides are the same text, and a plain number then fails as a fraction.
      const auto sides = base::split(value, '=');
      tune_.eighths_per_minute = eighths(sides.front(), line) * line.to_double(sides.back());
    }
    // Naming a section again continues it. A std::map does not move its elements when it grows, so
    // both pointers stay valid as sections are added.
    if (field == 'P') section_ = &tune_.sections[std::string(value)];
    if ((field == 'P' || field == 'V') && section_ != nullptr) {
      // Each P: line returns to the tune's voice until V:2 selects the second. A V: line before
      // the first section changes nothing.
      bars_ = field == 'V' && value == "2" ? &section_->second : &section_->tune;
    }
  }

  Tune& tune_;
  const Band& band_;
  Section* section_ = nullptr;
  std::vector<WrittenBar>* bars_ = nullptr;
};

void check_pass(const Pass& pass, const Tune& tune) {
  const auto found = tune.sections.find(pass.section);
  if (found == tune.sections.end()) pass.line.fail("there is no such section");
  const Section& section = found->second;
  for (const WrittenBar& bar : section.tune) {
    // The test for no chords must come first, as it guards the remainder from a division by zero.
    // Chords share a bar equally, so each must get a whole number of ticks.
    if (bar.chords.empty() || kTicksPerBar % bar.chords.size() != 0) {
      bar.line.fail("every bar of the tune needs one to four chords");
    }
  }
  for (const Player& player : pass.players) {
    if (player.figure->kind == Figure::Kind::kSecond &&
        section.second.size() != section.tune.size()) {
      pass.line.fail("the section needs a second voice as long as its tune");
    }
  }
}

}  // namespace

Tune::Tune(const base::DataFile& file, const Band& band) {
  Reader reader(*this, band);
  for (const base::Line& line : base::lines(file)) reader.read(line);
  // Zero is the initial value of both numbers and so also marks a missing line. Past this point
  // seconds() can divide by the tempo.
  if (eighths_per_bar <= 0 || eighths_per_minute <= 0 || passes.empty()) {
    throw base::DataError(fmt::format("{}: M:, Q: and %%play lines are needed", file.name));
  }
  for (const Pass& pass : passes) check_pass(pass, *this);
}

double Tune::seconds() const {
  size_t bars = 0;
  for (const Pass& pass : passes) bars += sections.at(pass.section).tune.size();
  // Eight bars of 6 eighths at 240 eighths a minute last 8 * 6 / 240 * 60 = 12 seconds. A section
  // counts once for each pass through it.
  return static_cast<double>(bars) * eighths_per_bar / eighths_per_minute * 60;
}

std::vector<Player> Tune::players() const {
  std::vector<Player> all;
  for (const Pass& pass : passes) {
    for (const Player& player : pass.players) {
      // Players are equal when both pointers are, so one instrument with two figures counts as two
      // players. A duplicate would be recorded and mixed in twice.
      if (std::ranges::count(all, player) == 0) all.push_back(player);
    }
  }
  return all;
}

}  // namespace bake

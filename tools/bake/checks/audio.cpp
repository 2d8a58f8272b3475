#include "bake/checks/audio.h"

#include <cmath>

#include "bake/audio/audio.h"
#include "bake/audio/codec.h"
#include "bake/checks/assets.h"
#include "bake/jobs.h"
#include "bake/voices/lines.h"
#include "bake/voices/speech.h"
#include "base/text.h"

namespace bake {
namespace {

struct Expectation {
  std::string name;
  bool silent = false;
  double seconds = 0;  ///< 0 when any length will do.
};

void check_file(const Expectation& expected, const Folders& folders, Report& report) {
  // A player that could not see the exact length would add a frame of 26 ms, or more.
  constexpr double kSlackSeconds = 0.001;
  const std::string path = sound_path(expected.name);
  const Wave wave = decode(folders.assets / path);
  if (is_silent(wave) != expected.silent) {
    report.problem("{}: is {}silent", path, expected.silent ? "not " : "");
  }
  if (peak(wave) >= 1) report.problem("{}: clips", path);
  if (expected.seconds > 0 && std::abs(wave.seconds() - expected.seconds) > kSlackSeconds) {
    report.problem("{}: lasts {:.3f} s, not {:.3f} s", path, wave.seconds(), expected.seconds);
  }
}

/// Requires each whole name, such as "se_btn.mp3", outside the comments of a file. Names that are
/// put together from a number are left to the check of the table that holds the number.
void check_names_in(const base::DataFile& file, const Folders& folders, Report& report) {
  constexpr std::string_view kEnding = ".mp3";
  for (const base::Line& line : base::lines(file)) {
    const std::string_view text = line.text.substr(0, line.text.find("//"));
    for (size_t end = 0; (end = text.find(kEnding, end)) != text.npos; end += kEnding.size()) {
      const size_t start = text.find_last_of("\" \t", end) + 1;
      const std::string_view stem = text.substr(start, end - start);
      if (stem.empty() || stem.find_first_of("%{") != stem.npos) continue;
      require_sound(fmt::format("{}{}", stem, kEnding), line.place(), folders, report);
    }
  }
}

}  // namespace

void check_baked_sounds(const Folders& folders, Report& report) {
  const AudioSources sources(folders, report);
  std::vector<Expectation> sounds;
  for (const auto& [name, text, tune] : sources.tunes()) {
    sounds.push_back({name, false, tune.ends_after.value_or(tune.seconds())});
  }
  for (const Recipe& recipe : sources.recipes()) {
    sounds.push_back({recipe.name, recipe.layers.empty(), recipe.length});
  }
  in_parallel(sounds.size(), [&](size_t index) {
    report.attempt([&] { check_file(sounds[index], folders, report); });
  });
}

void check_audio(const Folders& folders, Report& report) {
  check_baked_sounds(folders, report);

  for (const base::DataFile& file : base::data_files()) check_names_in(file, folders, report);
  for (const auto& path : files_below(folders.source / "src")) {
    check_names_in({path.lexically_relative(folders.source).native(), read(path)}, folders, report);
  }

  const Speech speech(folders);
  for (const auto& line : all_lines()) report.attempt([&] { (void)speech.script_of(line); });
}

}  // namespace bake

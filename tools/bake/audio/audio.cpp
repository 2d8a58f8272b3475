/*
 * Loads the sources of all music and sound effects and bakes each into an MP3 as a job of its own.
 * The band's tables are read first, because tunes and recipes are parsed against them. The jobs
 * keep pointers into the AudioSources, which must therefore live until run_jobs returns.
 */
#include "bake/audio/audio.h"

#include "bake/audio/codec.h"
#include "bake/audio/effect.h"
#include "bake/audio/music.h"
#include "bake/jobs.h"
#include "base/random.h"

namespace bake {

AudioSources::AudioSources(const Folders& folders, Report& report) {
  // The tables are loaded outside `report.attempt`, so a mistake in them ends the whole step:
  // without a band no other file can be parsed.
  const base::DataFile instruments = load(folders.content / "music/instruments.tsv", folders);
  const base::DataFile figures = load(folders.content / "music/figures.tsv", folders);
  band_.emplace(instruments, figures);
  band_text_.append(instruments.text).append(figures.text);

  for (const char* folder : {"music", "sounds"}) {
    for (const auto& path : files_below(folders.content / folder)) {
      report.attempt([&] {
        if (path.extension() == ".abc") {
          const base::DataFile file = load(path, folders);
          tunes_.push_back({path.stem(), file.text, Tune(file, *band_)});
        } else if (path.extension() == ".sounds") {
          const std::vector<Recipe> recipes = parse_recipes(load(path, folders), *band_);
          recipes_.insert(recipes_.end(), recipes.begin(), recipes.end());
        }
      });
    }
  }
}

base::DataFile AudioSources::load(const std::filesystem::path& path, const Folders& folders) {
  // A list never moves its strings as it grows, so views of earlier texts stay valid.
  return {texts_.emplace_back(path.lexically_relative(folders.source)),
          texts_.emplace_back(read(path))};
}

std::string sound_path(std::string_view name) { return fmt::format("audio/{}.mp3", name); }

void bake_audio(const Folders& folders, Report& report) {
  const AudioSources sources(folders, report);
  const std::uint64_t band = base::hash(sources.band_text());
  std::vector<Job> jobs;
  const auto add_job = [&](std::string_view name, std::string_view text, const auto* source) {
    const std::string output = sound_path(name);
    // The band's hash goes into that of every job, so that an edit to either table changes them
    // all.
    jobs.push_back({{output}, base::hash(text, band), [&folders, output, source] {
                      write(folders.assets / output, encode_mp3(perform(*source), Quality::kFull));
                    }});
  };
  for (const auto& [name, text, tune] : sources.tunes()) add_job(name, text, &tune);
  for (const Recipe& recipe : sources.recipes()) add_job(recipe.name, recipe.text, &recipe);
  run_jobs("audio", jobs, folders, report);
}

}  // namespace bake

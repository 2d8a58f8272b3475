// The `audio` step: every tune and sound effect of content/ becomes audio/NAME.mp3.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "bake/audio/recipe.h"
#include "bake/audio/tune.h"
#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

/// All the sources in content/music/ and content/sounds/, parsed.
class AudioSources {
 public:
  struct NamedTune {
    std::string name;
    std::string_view text;
    Tune tune;
  };

  /// A file with a mistake is reported and left out.
  AudioSources(const Folders& folders, Report& report);
  AudioSources(const AudioSources&) = delete;
  AudioSources& operator=(const AudioSources&) = delete;

  /// The text of the band's tables, on which every sound depends.
  [[nodiscard]] const std::string& band_text() const { return band_text_; }
  [[nodiscard]] const std::vector<NamedTune>& tunes() const { return tunes_; }
  [[nodiscard]] const std::vector<Recipe>& recipes() const { return recipes_; }

 private:
  base::DataFile load(const std::filesystem::path& path, const Folders& folders);

  std::list<std::string> texts_;  ///< The names and texts that all the rest points into.
  std::string band_text_;
  std::optional<Band> band_;
  std::vector<NamedTune> tunes_;
  std::vector<Recipe> recipes_;
};

/// Where a sound lies below the assets folder.
[[nodiscard]] std::string sound_path(std::string_view name);

void bake_audio(const Folders& folders, Report& report);

}  // namespace bake

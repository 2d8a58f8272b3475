// Speaks Japanese with Open JTalk, in the voices of content/voices/.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bake/audio/wave.h"
#include "bake/folders.h"
#include "bake/voices/lines.h"

namespace bake {

/// All that decides how a clip sounds.
struct Utterance {
  std::string words;                 ///< Empty for a line of nothing but punctuation.
  std::vector<std::string> options;  ///< For open_jtalk; the first is the voice model's file name.
};

class Speech {
 public:
  /// Reads the cast and the readings; throws base::DataError on a bad row.
  explicit Speech(const Folders& folders);

  /// Whether tools/install-voices has put the voice models in place.
  [[nodiscard]] bool is_installed() const;
  /// Throws base::DataError when the line has words and no voice is cast for it.
  [[nodiscard]] Utterance script_of(const SpokenLine& line) const;
  /// In mono, and loud enough to be clear over the music.
  [[nodiscard]] Wave speak(const Utterance& utterance) const;

 private:
  std::filesystem::path models_;
  std::vector<std::pair<std::string, std::vector<std::string>>> options_by_prefix_;
  std::vector<std::pair<std::string, std::string>> readings_;
};

}  // namespace bake

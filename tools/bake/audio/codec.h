// Sound files to waves and back.
#pragma once

#include <filesystem>
#include <string>

#include "bake/audio/wave.h"

namespace bake {

enum class Quality {
  kFull,    ///< About 130 kbit/s in stereo.
  kSpeech,  ///< 24 kbit/s.
};

/// An MP3 file. At full quality it opens with LAME's tag, from which a player learns the exact
/// length and so can loop it without a gap.
[[nodiscard]] std::string encode_mp3(const Wave& wave, Quality quality);

/// Reads an MP3 or WAV file; throws base::DataError when it is neither.
[[nodiscard]] Wave decode(const std::filesystem::path& file);

}  // namespace bake

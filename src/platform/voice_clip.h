// What the game takes for a voice clip: an MP3 file of bounded size and length, judged from its
// frame headers before a byte of it is decoded. The decoder turns a clip into 176,400 bytes a
// second whatever the file's size, so the length is what bounds the memory of a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"

namespace tarnwick {

/// The baked clips are MPEG-2 layer III at 24 kbit/s: the largest is 58 KB, the longest 19.3 s.
/// These bounds leave room for three times as long a line at five times the bit rate.
inline constexpr size_t kMostVoiceClipBytes = size_t{1} << 20;
inline constexpr double kMostVoiceClipSeconds = 60;

/// The clip's length in seconds. An error unless `bytes` are layer III frames from the first byte
/// to the last, all of one MPEG version and sample rate, within the bounds above.
base::Result<double> voice_clip_seconds(std::string_view bytes);

/// The clip at `path`, read only if it is a regular file within the bounds, and checked as above.
base::Result<std::string> read_voice_clip(const std::string& path);

}  // namespace tarnwick

// Unpacks one archive of voice clips that came from the network.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"

namespace tarnwick {

/// All the clips of all the packs: the 89 baked packs hold 45 MB.
inline constexpr size_t kMostVoiceBytes = size_t{128} << 20;
/// The clips of one pack: the largest baked pack holds 0.7 MB.
inline constexpr size_t kMostVoicePackBytes = size_t{4} << 20;
/// A pack's archive: its clips, and room for the archive's records of its entries.
inline constexpr size_t kMostVoiceArchiveBytes = kMostVoicePackBytes + (size_t{1} << 20);

/// Puts the clips of a zip archive into `folder`, which ends with "/". The archive must hold at
/// least one clip and nothing but "voice/<id>.mp3" files that the game can play, and the clips
/// in the folder must stay within kMostVoiceBytes; otherwise, or if any clip cannot be written,
/// no clip is touched.
base::Status install_voice_pack(std::string_view archive, const std::string& folder);

/// Removes what a download that was killed leaves in `folder`: the archive and unfinished files.
void remove_voice_leftovers(const std::string& folder);

}  // namespace tarnwick

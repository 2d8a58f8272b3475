// Unpacks one archive of voice clips that came from the network.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace tarnwick {

/// Puts the clips of a zip archive into `folder`, which ends with "/". The archive must hold at
/// least one clip and nothing but "voice/<id>.mp3"; otherwise no clip is touched.
base::Status install_voice_pack(std::string_view archive, const std::string& folder);

}  // namespace tarnwick

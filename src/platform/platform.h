// Everything the game asks of the machine it runs on, apart from the screen and the store.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace tarnwick {

struct Platform {
  Audio& audio;
  Device& device;
  Http& http;
  const Settings& settings;
  /// Where the voice clips are kept. Ends with "/".
  std::string writable_folder;
  /// What stands in for the voice server when none is set: the "file:" address, ending with "/",
  /// of the packs that `./run --voices` made. Empty if there are none.
  std::string local_voice_packs;
};

}  // namespace tarnwick

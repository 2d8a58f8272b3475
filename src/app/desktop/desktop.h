// The desktop host: opens the store and a window, and runs the game until the window is closed.
#pragma once

#include <string>

#include "base/result.h"

namespace tarnwick {

/// An empty path stands for the usual place.
struct DesktopOptions {
  std::string data_folder;
  std::string settings_file;
  bool fullscreen = false;
};

base::Status play_on_desktop(const DesktopOptions& options);

}  // namespace tarnwick

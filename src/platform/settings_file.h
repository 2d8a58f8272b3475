// Finds and reads settings.toml, and the folder for saves.
#pragma once

#include <string>

#include "base/result.h"
#include "platform/settings.h"

namespace tarnwick {

/// $XDG_DATA_HOME/tarnwick.
[[nodiscard]] std::string default_data_folder();

class SettingsFile {
 public:
  /// With an empty path, $XDG_CONFIG_HOME/tarnwick/settings.toml, which need not exist.
  explicit SettingsFile(std::string path);

  base::Result<Settings> read() const;

 private:
  bool required_;
  std::string path_;
};

}  // namespace tarnwick

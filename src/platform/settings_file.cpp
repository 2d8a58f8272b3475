/*
 * Chooses the settings file and the save folder from the environment, and reads the settings. A
 * missing file at the default path gives default settings, while a path from the caller is always
 * read, so its errors reach the caller.
 */
#include "platform/settings_file.h"

#include <cstdlib>

#include "base/files.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// Far above any real settings file, which holds a few kilobytes at most.
constexpr std::uintmax_t kLargestSettingsFile = 1 << 20;

// A relative path in `variable` counts as unset. With HOME=/home/u, ".config" then gives
// /home/u/.config/tarnwick.
fs::path own_folder(const char* variable, const char* below_home) {
  const char* chosen = std::getenv(variable);
  if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "tarnwick";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / below_home / "tarnwick";
}

}  // namespace

std::string default_data_folder() { return own_folder("XDG_DATA_HOME", ".local/share"); }

SettingsFile::SettingsFile(std::string path) : required_(!path.empty()), path_(std::move(path)) {
  if (!required_) path_ = own_folder("XDG_CONFIG_HOME", ".config") / "settings.toml";
}

base::Result<Settings> SettingsFile::read() const {
  std::error_code ignored;
  // The error code keeps exists() from throwing.
  if (!required_ && !fs::exists(path_, ignored)) return Settings{};
  const auto text = base::read_regular_file(path_, kLargestSettingsFile);
  if (!text) return text.error();
  return parse_settings(*text, path_);
}

}  // namespace tarnwick

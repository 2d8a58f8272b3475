// Addresses on the server that keeps the voice packs and the backups.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// `server` ends with "/".
[[nodiscard]] inline std::string server_address(const std::string& server, std::string_view file) {
  return server + "voice/kelpmoor/" + std::string(file);
}

}  // namespace tarnwick

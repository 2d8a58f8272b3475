/*
 * Answers the game's device calls with the desktop's means: alert boxes, SDL, the settings file
 * and the system clock.
 */
#include "app/desktop/desktop_device.h"

#include <SDL.h>

#include "app/desktop/alerts.h"
#include "base/log.h"

namespace tarnwick {

void DesktopDevice::Alert_Set(std::string_view title, std::string_view message) {
  alerts_.show(title, message);
}

void DesktopDevice::appOpenURL(std::string_view address) {
  if (!is_web_address(address)) return;
  // Copied, as SDL needs a terminating zero, which a view need not have.
  if (SDL_OpenURL(std::string(address).c_str()) != 0) {
    base::log_warning("cannot open {}: {}", address, SDL_GetError());
  }
}

std::optional<Coordinates> DesktopDevice::GPSCheck() {
  const auto settings = settings_.read();
  if (settings) return settings->position;
  // Unreadable settings are logged and count as no position.
  base::log_warning("{}", settings.error().message);
  return std::nullopt;
}

std::tm DesktopDevice::local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  localtime_r(&now, &time);
  return time;
}

}  // namespace tarnwick

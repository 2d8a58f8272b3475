// What the device offers besides screen, sound and network.
#pragma once

#include <ctime>
#include <optional>
#include <string_view>

#include "platform/settings.h"

namespace tarnwick {

class Device {
 public:
  virtual ~Device() = default;

  /// Shows a message that the player dismisses.
  virtual void Alert_Set(std::string_view title, std::string_view message) = 0;
  /// Opens an http or https page in the browser; any other address does nothing.
  virtual void appOpenURL(std::string_view address) = 0;
  /// The position, if there is a fix now.
  [[nodiscard]] virtual std::optional<Coordinates> GPSCheck() = 0;
  [[nodiscard]] virtual std::tm local_time() = 0;

  /// A desktop has neither a code scanner nor a motion sensor: both answer 0, "nothing yet".
  virtual void QRStart() {}
  [[nodiscard]] virtual int QRCheck() { return 0; }
  [[nodiscard]] virtual int SensorCheck() { return 0; }
};

}  // namespace tarnwick

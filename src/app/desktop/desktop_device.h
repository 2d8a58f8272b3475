// The device's services on a desktop.
#pragma once

#include "platform/device.h"
#include "platform/settings_file.h"

namespace tarnwick {

class Alerts;

class DesktopDevice final : public Device {
 public:
  DesktopDevice(Alerts& alerts, const SettingsFile& settings)
      : alerts_(alerts), settings_(settings) {}

  void Alert_Set(std::string_view title, std::string_view message) override;
  void appOpenURL(std::string_view address) override;
  /// The position in the settings, read anew so that it can be changed while the game runs.
  [[nodiscard]] std::optional<Coordinates> GPSCheck() override;
  [[nodiscard]] std::tm local_time() override;

 private:
  Alerts& alerts_;
  const SettingsFile& settings_;
};

}  // namespace tarnwick

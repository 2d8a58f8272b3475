// The settings of the installation, from settings.toml. docs/settings.example.toml shows them all.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace tarnwick {

/// The shrine's spots, numbered from 1, whose positions and pages the settings give.
inline constexpr int kSpotCount = 18;
/// The field menu's coupons, numbered from 1, whose pages the settings give.
inline constexpr int kCouponCount = 10;

/// Degrees.
struct Coordinates {
  double latitude = 0;
  double longitude = 0;
};

/// An empty address means that there is none.
struct Settings {
  struct Spot {
    std::optional<Coordinates> position;  ///< In place of the spot's own.
    std::string page;
  };
  struct Coupon {
    std::string page;
    std::string map;
  };

  [[nodiscard]] Spot spot(int number) const;
  [[nodiscard]] Coupon coupon(int number) const;

  std::string voice_server;  ///< Also keeps the backups. Ends with "/".
  std::string product_page;
  std::string ReviewURL;
  std::optional<Coordinates> position;
  std::map<int, Spot> spots;
  std::map<int, Coupon> coupons;
};

/// An error names `file_name` and the line.
base::Result<Settings> parse_settings(std::string_view text, std::string_view file_name);

[[nodiscard]] bool is_web_address(std::string_view address);

}  // namespace tarnwick

// Feeds settings files to the parser: it must answer settings within their checks or an error
// that names the file and a line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/settings.h"

namespace {

using namespace tarnwick;

bool within(const std::optional<Coordinates>& position) {
  return !position || (std::abs(position->latitude) <= 90 && std::abs(position->longitude) <= 180);
}

bool sound(const Settings& settings) {
  const auto address = [](const std::string& text) { return text.empty() || is_web_address(text); };
  if (!address(settings.voice_server) || !address(settings.product_page) ||
      !address(settings.ReviewURL) || !within(settings.position)) {
    return false;
  }
  if (!settings.voice_server.empty() && !settings.voice_server.ends_with('/')) return false;
  for (const auto& [number, spot] : settings.spots) {
    if (number < 1 || number > kSpotCount || !within(spot.position) || !address(spot.page))
      return false;
  }
  for (const auto& [number, coupon] : settings.coupons) {
    if (number < 1 || number > kCouponCount || !address(coupon.page) || !address(coupon.map))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto settings = parse_settings(text, "settings.toml");
  if (settings ? !sound(*settings) : !settings.error().message.starts_with("settings.toml:")) {
    std::abort();
  }
  return 0;
}

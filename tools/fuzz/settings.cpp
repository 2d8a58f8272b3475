// Feeds settings files to the parser: it must answer settings within their checks or an error
// that names the file and a line, short and with nothing that a terminal would obey.
#include <algorithm>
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

/// A line of the file name, the line number and a cut reason, each of whose characters may be an
/// escape of six bytes.
constexpr std::size_t kLongestMistake = 2000;

bool readable(std::string_view mistake) {
  constexpr unsigned char kDelete = 0x7f;
  return mistake.starts_with("settings.toml:") && mistake.size() < kLongestMistake &&
         std::ranges::none_of(mistake,
                              [](unsigned char byte) { return byte < ' ' || byte == kDelete; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto settings = parse_settings(text, "settings.toml");
  if (settings ? !sound(*settings) : !readable(settings.error().message)) {
    std::abort();
  }
  return 0;
}

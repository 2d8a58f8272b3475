// The sound effects that many screens share.
#pragma once

#include <string_view>

namespace tarnwick::sound {

inline constexpr std::string_view kButton = "se_btn.mp3";
inline constexpr std::string_view kRefusal = "se_return.mp3";
inline constexpr std::string_view kHealing = "efse99.mp3";
inline constexpr std::string_view kChest = "se_takara.mp3";

}  // namespace tarnwick::sound

// The sound effects that many screens share.
#pragma once

#include <string_view>

namespace tarnwick::sound {

// These are bare file names without a folder. They are views of string literals, which last as
// long as the program, so a caller may keep one without copying the text.
inline constexpr std::string_view kButton = "se_btn.mp3";
inline constexpr std::string_view kRefusal = "se_return.mp3";
inline constexpr std::string_view kHealing = "efse99.mp3";
inline constexpr std::string_view kChest = "se_takara.mp3";
inline constexpr std::string_view kFanfare = "se_rare.mp3";
inline constexpr std::string_view kNight = "se_yado.mp3";
inline constexpr std::string_view kRoar = "se_houkou.mp3";
inline constexpr std::string_view kStairs = "se_kaidan.mp3";
inline constexpr std::string_view kShrine = "se_hokora.mp3";

}  // namespace tarnwick::sound

// What a conversation's number says about it.
#pragma once

#include <initializer_list>
#include <optional>

namespace tarnwick::conversations {

// In a town the townspeople come first, from 1. In a dungeon all before the crystal are story.
inline constexpr int kFirstStory = 100;
inline constexpr int kHealingCrystal = 199;
inline constexpr int kFirstChest = 200;
inline constexpr int kFirstHiddenItem = 300;
inline constexpr int kLastTreasure = 399;
inline constexpr int kHealingSpring = 517;
inline constexpr int kFirstCouponGiver = 601;
/// The numbers kept for coupon givers, whom no town has: its coupons are all in the menu.
inline constexpr int kFirstCouponNumber = 600;
inline constexpr int kLastCouponNumber = 649;

/// Chests, hidden items and the ends of quests, in towns and dungeons alike.
[[nodiscard]] constexpr bool is_treasure(int conversation) {
  return conversation >= kFirstChest && conversation <= kLastTreasure;
}

/// Chests and hidden items each have fifty numbers, from 0.
inline constexpr int kTreasureNumbersPerKind = 50;

/// The number under which a chest or a hidden item is marked as taken.
[[nodiscard]] constexpr std::optional<int> treasure_number(int conversation) {
  for (const int first : {kFirstChest, kFirstHiddenItem}) {
    const int number = conversation - first;
    if (number >= 0 && number < kTreasureNumbersPerKind) return number;
  }
  return std::nullopt;
}

/// The chest that a conversation opens; none for a hidden item, which has no chest to draw.
[[nodiscard]] constexpr std::optional<int> chest_number(int conversation) {
  const int number = conversation - kFirstChest;
  if (number >= 0 && number < kTreasureNumbersPerKind) return number;
  return std::nullopt;
}

}  // namespace tarnwick::conversations

// The small vocabulary that every scene shares: characters, directions, map kinds and stats.
// The numbers of these enums are stored in saved games and must not change.
#pragma once

#include <array>
#include <string_view>

#include "engine/tmx.h"

namespace tarnwick {

/// A playable character. Saved games also hold room for numbers 6 and 7, who are in no story.
enum class Character { kNone = 0, kPino = 1, kRavin = 2, kDichem = 3, kMilon = 4, kKaito = 5 };

inline constexpr std::array kStoryCharacters = {
    Character::kPino, Character::kRavin, Character::kDichem, Character::kMilon, Character::kKaito};

/// The number in a character's store keys, picture names and name text.
[[nodiscard]] constexpr int number_of(Character who) { return static_cast<int>(who); }
[[nodiscard]] constexpr Character character(int number) { return static_cast<Character>(number); }

// Party positions, ability places, spell places, bag places and save slots all count from 1.
inline constexpr int kMaxPartySize = 4;
inline constexpr int kAbilityPlaces = 6;
inline constexpr int kSpellPlaces = 24;
inline constexpr int kBagPlaces = 50;
inline constexpr int kSaveSlots = 3;
inline constexpr int kMaxLevel = 99;

inline constexpr int kAbilityCount = 26;
inline constexpr int kQuestCount = 30;
inline constexpr int kWarpTownCount = 23;
inline constexpr int kShrineRewardCount = 8;

/// An arrow of the cross key, as `key::move` holds it.
enum class Direction { kNone = 0, kUp = 1, kDown = 2, kRight = 3, kLeft = 4 };

/// A way to step, with the word that tables, scripts and scenarios give it.
struct NamedDirection {
  Direction direction;
  std::string_view name;
};

/// The four ways to step, clockwise from up.
inline constexpr std::array<NamedDirection, 4> kDirections = {{{Direction::kUp, "up"},
                                                               {Direction::kRight, "right"},
                                                               {Direction::kDown, "down"},
                                                               {Direction::kLeft, "left"}}};

/// The side of a map tile in pixels.
inline constexpr int kTileSize = engine::kTileSize;

/// A place on a map in whole pixels, y growing upwards.
struct MapPoint {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(MapPoint, MapPoint) = default;
};

/// Whether a character can stand there: at x = 24 + 48 i, y = 48 j, the middle of a tile's foot.
[[nodiscard]] constexpr bool on_grid(MapPoint point) {
  return (point.x - kTileSize / 2) % kTileSize == 0 && point.y % kTileSize == 0;
}

/// The place `tiles` tiles from `from`; `from` itself for no direction.
[[nodiscard]] constexpr MapPoint stepped(MapPoint from, Direction direction, int tiles = 1) {
  const int distance = tiles * kTileSize;
  switch (direction) {
    case Direction::kUp:
      return {from.x, from.y + distance};
    case Direction::kDown:
      return {from.x, from.y - distance};
    case Direction::kRight:
      return {from.x + distance, from.y};
    case Direction::kLeft:
      return {from.x - distance, from.y};
    case Direction::kNone:
      break;
  }
  return from;
}

/// Frame codes number a walker's pictures: four for each facing, starting at these. Code 0 is a
/// walker who has not moved yet.
namespace frame {

inline constexpr int kDown = 1;
inline constexpr int kLeft = 5;
inline constexpr int kUp = 9;
inline constexpr int kRight = 13;
inline constexpr int kPerFacing = 4;
inline constexpr int kLast = 16;

/// Where a frame code looks; no direction for a code outside 1 to 16.
[[nodiscard]] constexpr Direction facing(int code) {
  if (code < kDown || code > kLast) return Direction::kNone;
  if (code < kLeft) return Direction::kDown;
  if (code < kUp) return Direction::kLeft;
  return code < kRight ? Direction::kUp : Direction::kRight;
}

/// The first frame code of a facing; 0 for no direction.
[[nodiscard]] constexpr int first(Direction direction) {
  switch (direction) {
    case Direction::kUp:
      return kUp;
    case Direction::kDown:
      return kDown;
    case Direction::kRight:
      return kRight;
    case Direction::kLeft:
      return kLeft;
    case Direction::kNone:
      break;
  }
  return 0;
}

}  // namespace frame

/// Which of the three map scenes shows a map. Each numbers its entries separately.
enum class MapKind { kTown, kDungeon, kField };

/// The kind of a map number, as `key::lastmap` holds it.
[[nodiscard]] constexpr MapKind map_kind(int map) {
  constexpr int kFirstDungeon = 100;
  constexpr int kFirstField = 200;
  if (map < kFirstDungeon) return MapKind::kTown;
  return map < kFirstField ? MapKind::kDungeon : MapKind::kField;
}

/// Where a piece of equipment is worn.
enum class EquipSlot { kWeapon = 0, kArmour = 1, kShield = 2, kHelmet = 3, kAccessory = 4 };

inline constexpr std::array kEquipSlots = {EquipSlot::kWeapon, EquipSlot::kArmour,
                                           EquipSlot::kShield, EquipSlot::kHelmet,
                                           EquipSlot::kAccessory};

/// A fighting value that equipment can raise.
enum class Stat { kNone, kAttack, kDefence, kSpeed, kMaxHp, kMaxMp };

enum class Element { kFire = 0, kIce = 1, kThunder = 2, kWind = 3, kSword = 4, kNone = 99 };

}  // namespace tarnwick

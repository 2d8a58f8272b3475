// The item table: consumables, equipment, abilities, quest items and key items.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/texts.h"
#include "core/types.h"

namespace tarnwick {

/// What an item is; its number's hundreds decide.
enum class ItemKind {
  kConsumable,
  kWeapon,
  kArmour,
  kShield,
  kHelmet,
  kAccessory,
  kAbility,
  kQuestItem,
  kKeyItem,
};

[[nodiscard]] ItemKind item_kind(int item);

/// Where an item is worn; nothing for one that is no equipment.
[[nodiscard]] std::optional<EquipSlot> equip_slot(int item);

/// Consumables share one bag place per item number.
[[nodiscard]] inline bool is_stackable(int item) {
  return item_kind(item) == ItemKind::kConsumable;
}

/// Abilities, quest items and key items never take a bag place.
[[nodiscard]] inline bool goes_in_bag(int item) {
  return item > 0 && item_kind(item) < ItemKind::kAbility;
}

/// Abilities are listed, priced and described as the items 601 to 626.
inline constexpr int kAbilityItemBase = 600;
[[nodiscard]] constexpr int ability_item(int ability) { return kAbilityItemBase + ability; }
[[nodiscard]] constexpr int item_ability(int item) { return item - kAbilityItemBase; }

struct Item {
  Bilingual name;
  Bilingual about;
  /// In money, for abilities in gems; 0 when the item is not traded that way.
  int buy = 0;
  int sell = 0;

  // Only equipment has the rest.

  /// The attack of a weapon, the defence of armour, shield or helmet, the figure on an accessory.
  int strength = 0;
  Element element = Element::kNone;
  /// What the stat formula adds after its multipliers.
  Stat bonus_stat = Stat::kNone;
  int bonus = 0;
  std::vector<Character> wearers;
  Bilingual effect;
};

/// The accessory that doubles its wearer's speed instead of adding to it.
inline constexpr int kSpeedDoublingAccessory = 522;

[[nodiscard]] const std::map<int, Item>& all_items();

/// A blank item for a number without an entry.
[[nodiscard]] const Item& find_item(int item);

/// Whether a character may wear an item.
[[nodiscard]] bool soubi_check(Character who, int item);

/// The figure shown beside equipment in lists, such as "AT：7"; empty for other items.
[[nodiscard]] Bilingual Get_Soubi_St(int item);

/// The element label, Japanese in both languages.
[[nodiscard]] std::string Get_Zokusei_Txt(int item);

/// The number of an item's "item_icon" picture, 0 to 6.
[[nodiscard]] int Item_Icon_Select(int item);

}  // namespace tarnwick

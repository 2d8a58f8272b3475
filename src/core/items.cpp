/*
 * Builds the item table and answers questions about an item by its number. One file gives names,
 * texts and prices, and a second then completes the items that can be worn; the merged map is
 * built on first use and shared by the lookups. The kind comes from the number alone, without the
 * table, and the wearing slot, the stat label and the icon all follow from the kind.
 */
#include "core/items.h"

#include <algorithm>

#include "core/tables.h"

namespace tarnwick {
namespace {

constexpr int kItemsPerKind = 100;
constexpr int kFirstKeyItem = 750;

/// A row of equipment.tsv completes the item of the same number; see `Item` for the columns.
void add_equipment(const base::Row& row, std::map<int, Item>& items) {
  const auto found = items.find(row.integer("item"));
  // The test for a missing item must come first, as `found->first` may not be read at the end of
  // the map. `equip_slot` works from the number alone, so it can be called here while `all_items`
  // is still being built.
  if (found == items.end() || !equip_slot(found->first)) row.fail("no wearable item of items.tsv");
  Item& item = found->second;
  item.strength = row.integer("strength");
  item.element = row.choice<Element>("element", {{"none", Element::kNone},
                                                 {"fire", Element::kFire},
                                                 {"ice", Element::kIce},
                                                 {"thunder", Element::kThunder},
                                                 {"wind", Element::kWind},
                                                 {"sword", Element::kSword}});
  item.bonus_stat = row.choice<Stat>("bonus_stat", {{"none", Stat::kNone},
                                                    {"attack", Stat::kAttack},
                                                    {"defence", Stat::kDefence},
                                                    {"speed", Stat::kSpeed},
                                                    {"hp", Stat::kMaxHp},
                                                    {"mp", Stat::kMaxMp}});
  item.bonus = row.integer("bonus");
  for (const int wearer : row.integers("wearers")) item.wearers.push_back(character(wearer));
  item.effect = read_bilingual(row, "effect_");
}

std::map<int, Item> read_items() {
  auto items = read_numbered("core/items.tsv", "item", [](const base::Row& row) {
    return Item{.name = read_bilingual(row, "name_"),
                .about = read_bilingual(row, "about_"),
                .buy = row.integer("buy"),
                .sell = row.integer("sell")};
  });
  // Equipment rows look up their item in the map, so items.tsv has to be read before them.
  for (const base::Row& row : base::Table("core/equipment.tsv")) add_equipment(row, items);
  return items;
}

/// The stat that an item's strength is a figure of.
Stat labelled_stat(int item) {
  const auto slot = equip_slot(item);
  if (!slot) return Stat::kNone;
  // An accessory has no stat fixed by its slot; its bonus stat says what the figure counts.
  if (slot == EquipSlot::kAccessory) return find_item(item).bonus_stat;
  return slot == EquipSlot::kWeapon ? Stat::kAttack : Stat::kDefence;
}

}  // namespace

ItemKind item_kind(int item) {
  // This test goes before the division, which would make 766 a quest item (766 / 100 = 7). Quest
  // items are therefore 700 to 749.
  if (item >= kFirstKeyItem) return ItemKind::kKeyItem;
  // The enumerators stand in the order of the hundreds, so 522 gives 5, an accessory. Numbers
  // below 0 count as 0, a consumable; reordering `ItemKind` would change what every number means.
  return static_cast<ItemKind>(std::max(item, 0) / kItemsPerKind);
}

std::optional<EquipSlot> equip_slot(int item) {
  switch (item_kind(item)) {
    case ItemKind::kWeapon:
      return EquipSlot::kWeapon;
    case ItemKind::kArmour:
      return EquipSlot::kArmour;
    case ItemKind::kShield:
      return EquipSlot::kShield;
    case ItemKind::kHelmet:
      return EquipSlot::kHelmet;
    case ItemKind::kAccessory:
      return EquipSlot::kAccessory;
    default:
      return std::nullopt;
  }
}

const std::map<int, Item>& all_items() {
  // Read on the first call and kept until the program ends, so references to its items stay valid.
  static const auto items = read_items();
  return items;
}

const Item& find_item(int item) { return record_or_blank(all_items(), item); }

bool soubi_check(Character who, int item) {
  // A number without an entry gives a blank item with no wearers, so nobody can wear it.
  return std::ranges::count(find_item(item).wearers, who) > 0;
}

Bilingual Get_Soubi_St(int item) {
  // This accessory multiplies speed, so it leaves before the figure is built from its strength.
  if (item == kSpeedDoublingAccessory) return {"", "早さ：２倍"};
  const std::string figure = "：" + std::to_string(find_item(item).strength);
  switch (labelled_stat(item)) {
    case Stat::kAttack:
      return {"AT" + figure, "攻撃" + figure};
    case Stat::kDefence:
      return {"DF" + figure, "防御" + figure};
    case Stat::kSpeed:
      return {"SP" + figure, "早さ" + figure};
    case Stat::kMaxHp:
      return {"HP" + figure, "HP" + figure};
    case Stat::kMaxMp:
      return {"MP" + figure, "MP" + figure};
    case Stat::kNone:
      break;
  }
  // Reached by items that are not worn, and by accessories without a bonus stat.
  return {};
}

std::string Get_Zokusei_Txt(int item) {
  switch (find_item(item).element) {
    case Element::kFire:
      return "属性：炎";
    case Element::kIce:
      return "属性：氷";
    case Element::kThunder:
      return "属性：雷";
    case Element::kWind:
      return "属性：風";
    case Element::kSword:
      return "属性：剣";
    case Element::kNone:
      break;
  }
  return "属性：なし";
}

int Item_Icon_Select(int item) {
  // Quest items and key items come after abilities in `ItemKind` and share their picture: 766 is
  // kind 8 and gives 6.
  return static_cast<int>(std::min(item_kind(item), ItemKind::kAbility));
}

}  // namespace tarnwick

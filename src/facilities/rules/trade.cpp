/*
 * Holds the rules of trade, apart from the screens that ask for it. Shelves decide what a shop
 * offers; the buying and selling functions check first and then change gold, bag and worn pieces
 * together in the store. A Belonging carries either a bag place or a wearer, and sell uses that to
 * choose where the piece is taken from.
 */
#include "facilities/rules/trade.h"

#include "base/table.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/stats.h"

namespace tarnwick {
namespace {

Shelf read_shelf(const base::Row& row) {
  const auto numbers = [&](std::string_view column) {
    return base::NumberSet(row.cell(column), row.line());
  };
  return {.line = row.line(),
          .towns = numbers("towns"),
          .kind = row.choice<ShopKind>("shop",
                                       {{"arms", ShopKind::kArms}, {"tools", ShopKind::kTools}}),
          .story = numbers("story"),
          .areas = numbers("areas"),
          .items = row.integers("items")};
}

/// Answers the piece that was worn in the slot, or 0.
int change_worn(Store& store, Character who, EquipSlot slot, int item) {
  const int old_piece = store.get(key::worn(who, slot));
  store.set(key::worn(who, slot), item);
  // Runs after the slot is written, so that it works from the new piece.
  Soubi_St_Set3(store, who);
  return old_piece;
}

}  // namespace

const std::vector<Shelf>& shelves() {
  static const auto table = base::read_table("facilities/goods.tsv", read_shelf);
  return table;
}

std::vector<int> Item_Select(int town, ShopKind kind, int story, int area) {
  for (const Shelf& shelf : shelves()) {
    // All four conditions must hold, and the first row that meets them supplies the whole list.
    // Later matches are not added, so the order of the rows counts.
    if (shelf.towns.contains(town) && shelf.kind == kind && shelf.story.contains(story) &&
        shelf.areas.contains(area)) {
      return shelf.items;
    }
  }
  return {};
}

int purchase_price(int item, int count) { return find_item(item).buy * count; }

bool can_afford(const Store& store, int item, int count) {
  return purchase_price(item, count) <= store.get(key::gold);
}

bool buy(Store& store, int item, int count) {
  // The money is checked before add_to_bag, because that call already changes the bag. Gold is
  // taken only once the goods are in.
  if (!can_afford(store, item, count) || !add_to_bag(store, item, count)) return false;
  add_gold(store, -purchase_price(item, count));
  return true;
}

bool buy_and_wear(Store& store, int item, Character who) {
  // The room that the purchase needs is the room that the old piece takes.
  if (!soubi_check(who, item) || !bag_has_room(store, item) || !can_afford(store, item, 1))
    return false;
  add_gold(store, -purchase_price(item, 1));
  // value() throws for an item without a slot, so soubi_check must have turned such an item away
  // above.
  const int old_piece = change_worn(store, who, equip_slot(item).value(), item);
  if (old_piece != 0) add_to_bag(store, old_piece);
  return true;
}

std::vector<Belonging> bag_belongings(const Store& store) {
  std::vector<Belonging> belongings;
  int place = 0;
  // Places count from 1 in the order of the bag. They are what sell passes to take_from_bag, so a
  // list made before the bag changed may point at the wrong place.
  for (const int item : bag_items(store)) belongings.push_back({.item = item, .place = ++place});
  return belongings;
}

std::vector<Belonging> Sell_Soubi_Set(const Store& store, Character who) {
  std::vector<Belonging> belongings;
  for (const EquipSlot slot : kEquipSlots) {
    const int item = store.get(key::worn(who, slot));
    // A 0 means that the slot is empty. The place stays 0 here, as the wearer tells sell where to
    // look.
    if (item != 0) belongings.push_back({.item = item, .wearer = who});
  }
  return belongings;
}

int sale_price(int item, int count) { return find_item(item).sell * count; }

int pieces_held(const Store& store, const Belonging& belonging) {
  // Only stackable items have a stock count; anything else stands for a single piece.
  return is_stackable(belonging.item) ? store.get(key::stock_item(belonging.item)) : 1;
}

bool sell(Store& store, const Belonging& belonging, int count) {
  if (count > pieces_held(store, belonging)) return false;
  if (belonging.wearer == Character::kNone) {
    take_from_bag(store, belonging.place, count);
  } else {
    // Putting 0 in the slot takes the piece off. It is sold straight from the wearer and never
    // passes through the bag, so a full bag is no hindrance.
    change_worn(store, belonging.wearer, equip_slot(belonging.item).value(), 0);
  }
  add_gold(store, sale_price(belonging.item, count));
  return true;
}

}  // namespace tarnwick

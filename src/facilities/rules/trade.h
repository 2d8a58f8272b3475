// What the shops sell, and what buying and selling do to money, bag and equipment. A trade that is
// refused changes nothing.
#pragma once

#include <vector>

#include "base/number_set.h"
#include "core/types.h"
#include "platform/store.h"

namespace tarnwick {

enum class ShopKind { kArms, kTools };

/// A row of goods.tsv.
struct Shelf {
  base::Line line;
  base::NumberSet towns;
  ShopKind kind = ShopKind::kTools;
  base::NumberSet story;
  /// The sub-maps, for a town with two shops of a kind.
  base::NumberSet areas;
  std::vector<int> items;
};

[[nodiscard]] const std::vector<Shelf>& shelves();

/// A shop's goods in the order of its list; none for a shop that no row describes.
[[nodiscard]] std::vector<int> Item_Select(int town, ShopKind kind, int story, int area);

[[nodiscard]] int purchase_price(int item, int count);
[[nodiscard]] bool can_afford(const Store& store, int item, int count);
/// Into the bag. Answers whether the trade was made, as all the trades do.
bool buy(Store& store, int item, int count);
/// Onto a member, whose old piece goes into the bag.
bool buy_and_wear(Store& store, int item, Character who);

/// Something the party could sell: what lies at a bag place, or what a member wears.
struct Belonging {
  int item = 0;
  int place = 0;
  Character wearer = Character::kNone;
};

[[nodiscard]] std::vector<Belonging> bag_belongings(const Store& store);
/// What a member wears: weapon first, accessory last.
[[nodiscard]] std::vector<Belonging> Sell_Soubi_Set(const Store& store, Character who);

[[nodiscard]] int sale_price(int item, int count);
[[nodiscard]] int pieces_held(const Store& store, const Belonging& belonging);
bool sell(Store& store, const Belonging& belonging, int count);

}  // namespace tarnwick

/*
 * Chooses one purchase from a shop's goods, or none when nothing is worth its price. Remedies come
 * first, and equipment is weighed only when no stack of them deserves filling. Nothing is
 * remembered between calls, so the next choice needs a store that already shows the last purchase.
 */
#include "drive/playthrough/shopper.h"

#include <algorithm>

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "drive/playthrough/wardrobe.h"
#include "facilities/rules/services.h"
#include "menu/rules/remedies.h"

namespace drive {
namespace {

using namespace tarnwick;

/// A stack is filled up only when it costs no more than this share of the money.
constexpr double kRemedyShare = 0.25;
constexpr int kFewestPieces = 3;
constexpr double kLeastGain = 2;

bool refills(int item) {
  using enum menu::Remedy::Effect;
  const auto remedy = menu::item_remedies().find(item);
  return remedy != menu::item_remedies().end() &&
         (remedy->second.effect == kHp || remedy->second.effect == kMp);
}

std::optional<Purchase> next_remedy(const Store& store, const std::vector<int>& goods, int budget) {
  for (const int item : goods) {
    if (!refills(item)) continue;
    const int room = store.get(key::max_stock_item) - store.get(key::stock_item(item));
    // With a budget of 400 and a price of 30, a quarter is 100, which pays for 3 pieces, just
    // enough to buy. A nearly full stack is passed over because `room` caps the count.
    const int count = std::min(room, static_cast<int>(budget * kRemedyShare) / find_item(item).buy);
    if (count >= kFewestPieces) return Purchase{item, count};
  }
  return std::nullopt;
}

std::optional<Purchase> next_piece(const Store& store, const std::vector<int>& goods, int budget) {
  std::optional<Purchase> best;
  double best_yield = 0;
  for (const int item : goods) {
    const int price = find_item(item).buy;
    if (!equip_slot(item) || price > budget) continue;
    for (const Character who : party(store)) {
      if (!soubi_check(who, item)) continue;
      const double gain = gain_from(store, who, menu::OutfitSlot(*equip_slot(item)), item);
      // Squared, or every cheap piece would be bought on the way to the good one.
      const double yield = gain * gain / price;
      // A gain of 10 for 100 gold yields 1 and beats a gain of 4 for 20 gold, which yields 0.8. On
      // a tie the earlier find stays.
      if (gain < kLeastGain || yield <= best_yield) continue;
      best_yield = yield;
      best = {item, 1, who};
    }
  }
  return best;
}

}  // namespace

std::optional<Purchase> next_purchase(const Store& store, const std::vector<int>& goods, int town) {
  if (item_max_check(store)) return std::nullopt;
  // Keeps back the price of a night at the inn.
  const int budget = store.get(key::gold) - inn_price(town);
  const std::optional<Purchase> remedy = next_remedy(store, goods, budget);
  return remedy ? remedy : next_piece(store, goods, budget);
}

}  // namespace drive

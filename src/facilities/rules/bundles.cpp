/*
 * Adds pieces to an item's stack, first taking a bag place if it has none.
 */
#include "facilities/rules/bundles.h"

#include <algorithm>

#include "core/bag.h"
#include "core/keys.h"

namespace tarnwick {

bool add_bundle(Store& store, int item, int pieces) {
  constexpr int kFullStack = 9;
  if (!bag_place_of(store, item)) {
    if (!add_to_bag(store, item)) return false;
    // Clears whatever the count held, so a new stack gets exactly the pieces given.
    store.set(key::stock_item(item), 0);
  }
  // With 7 held and 5 given, the stack ends at 9.
  store.set(key::stock_item(item), std::min(store.get(key::stock_item(item)) + pieces, kFullStack));
  return true;
}

}  // namespace tarnwick

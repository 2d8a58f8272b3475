/*
 * Keeps the bag as a count and a run of places numbered from 1, all in the store. A consumable
 * fills one place however many pieces it has, with the pieces counted apart under its item number.
 * Adding goes through the room check first, and removing a place closes the gap and then lets owed
 * gifts in.
 */
#include "core/bag.h"

#include <algorithm>

#include "core/items.h"
#include "core/keys.h"

namespace tarnwick {
namespace {

// Raises the count first, because the new count is also the new place: with 4 items the next goes
// to place 5. It checks no limit itself.
void append_place(Store& store, int item) {
  store.add(key::pc_item_cnt, 1);
  store.set(key::pc_item(store.get(key::pc_item_cnt)), item);
}

void deliver_owed_gifts(Store& store) {
  for (int place = 1; place <= kOwedPlaces; ++place) {
    const int item = store.get(key::owed_item(place));
    // A gift that finds no room keeps its owed place and is tried again at the next removal.
    if (item != 0 && add_to_bag(store, item)) store.set(key::owed_item(place), 0);
  }
}

}  // namespace

std::vector<int> bag_items(const Store& store) {
  std::vector<int> items;
  const int count = store.get(key::pc_item_cnt);
  for (int place = 1; place <= count; ++place) items.push_back(store.get(key::pc_item(place)));
  return items;
}

std::optional<int> bag_place_of(const Store& store, int item) {
  const std::vector<int> items = bag_items(store);
  const auto found = std::ranges::find(items, item);
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin()) + 1;
}

bool item_max_check(const Store& store) {
  return store.get(key::pc_item_cnt) >= store.get(key::max_item);
}

bool stock_max_check(const Store& store, int item) {
  return store.get(key::stock_item(item)) >= store.get(key::max_stock_item);
}

bool bag_has_room(const Store& store, int item, int count) {
  // Each piece of equipment needs its own place: with 18 of 20 taken, two pieces fit and three are
  // refused.
  if (!is_stackable(item)) return store.get(key::pc_item_cnt) + count <= store.get(key::max_item);
  return !item_max_check(store) &&
         store.get(key::stock_item(item)) + count <= store.get(key::max_stock_item);
}

bool add_to_bag(Store& store, int item, int count) {
  if (!bag_has_room(store, item, count)) return false;
  for (int piece = 0; piece < count; ++piece) {
    const bool stacks = is_stackable(item);
    // Three pieces of a consumable not yet held open one place with the first piece, then raise
    // the stack to 3.
    if (!stacks || store.get(key::stock_item(item)) == 0) append_place(store, item);
    if (stacks) store.add(key::stock_item(item), 1);
  }
  return true;
}

void com_item_delete(Store& store, int place) {
  const int count = store.get(key::pc_item_cnt);
  if (place < 1 || place > count) return;
  for (int gap = place; gap < count; ++gap) {
    store.set(key::pc_item(gap), store.get(key::pc_item(gap + 1)));
  }
  store.set(key::pc_item(count), 0);
  store.set(key::pc_item_cnt, count - 1);
  // Must follow the lowered count, or a bag that was full would still refuse the gift.
  deliver_owed_gifts(store);
}

void take_from_bag(Store& store, int place, int count) {
  if (place < 1 || place > store.get(key::pc_item_cnt)) return;
  const int item = store.get(key::pc_item(place));
  if (is_stackable(item)) {
    const int left = std::max(store.get(key::stock_item(item)) - count, 0);
    // Stored before the place is deleted, since an owed gift of the same item may enter during the
    // deletion and needs a stack of 0 to open a new place.
    store.set(key::stock_item(item), left);
    if (left > 0) return;
  }
  com_item_delete(store, place);
}

bool add_or_owe(Store& store, int item) {
  if (add_to_bag(store, item)) return true;
  for (int place = 1; place <= kOwedPlaces; ++place) {
    if (store.get(key::owed_item(place)) != 0) continue;
    store.set(key::owed_item(place), item);
    break;
  }
  return false;
}

void item_add_hokan_check(Store& store, int item) {
  if (!item_max_check(store)) {
    append_place(store, item);
    return;
  }
  store.add(key::hokan_item_cnt, 1);
  store.set(key::hokan_item(store.get(key::hokan_item_cnt)), item);
}

}  // namespace tarnwick

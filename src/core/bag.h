// The party's bag: places without gaps, one for each piece of equipment and each stack of a
// consumable. Like all rules, these change the store and leave the flush to their caller.
#pragma once

#include <optional>
#include <vector>

#include "platform/store.h"

namespace tarnwick {

/// The items in the bag; element 0 is place 1.
[[nodiscard]] std::vector<int> bag_items(const Store& store);

/// The first place that holds an item.
[[nodiscard]] std::optional<int> bag_place_of(const Store& store, int item);

/// Whether every place is taken.
[[nodiscard]] bool item_max_check(const Store& store);
/// Whether a consumable's stack is full.
[[nodiscard]] bool stock_max_check(const Store& store, int item);

/// Whether `count` more of an item would be accepted. A full bag refuses even a consumable whose
/// stack has room.
[[nodiscard]] bool bag_has_room(const Store& store, int item, int count = 1);

/// Adds all `count` pieces or, without room, none and answers false.
bool add_to_bag(Store& store, int item, int count = 1);

/// Empties a place and closes the gap; a stack's count is left to the caller. An owed gift takes
/// the freed place at the end of the bag.
void com_item_delete(Store& store, int place);

/// Takes `count` pieces of the item at a place; the place goes with the last one.
void take_from_bag(Store& store, int place, int count = 1);

/// Adds a gift that the story gives only once. Without room it stays owed, is saved with the game
/// and enters the bag as soon as a place is free. Answers whether it is in the bag now.
bool add_or_owe(Store& store, int item);

/// More than the story has unique gifts.
inline constexpr int kOwedPlaces = 8;
inline constexpr int kStoragePlaces = 3;

/// Adds an item to the bag or, when that is full, to the storage list. Stacks are not counted.
void item_add_hokan_check(Store& store, int item);

}  // namespace tarnwick

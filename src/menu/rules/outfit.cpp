/*
 * Lists what a character can put into each slot and makes the change. Equipment moves between the
 * bag and the slot, while abilities are only set and stay owned by the party. Callers see item
 * numbers for both kinds; worn_in and wear translate them from and to the ability numbers in the
 * store.
 */
#include "menu/rules/outfit.h"

#include <algorithm>
#include <set>

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/stats.h"

namespace tarnwick::menu {
namespace {

bool swap_with_bag(Store& store, const Key<int>& slot, int item) {
  // Listed before the old piece goes in, so the search below sees only what was there beforehand.
  const std::vector<int> bag = bag_items(store);
  const int taken_off = store.get(slot);
  // The old piece must find room first: if it does not, the function leaves before the new piece
  // or the slot is touched.
  if (taken_off != 0 && !add_to_bag(store, taken_off)) return false;
  if (item != 0) {
    const auto last_copy = std::find(bag.rbegin(), bag.rend(), item);
    // Places count from 1, and the distance to rend() gives just that: in {4, 7, 4} the last 4 is
    // at place 3. The item must be in the bag, or the place would come out as 0.
    com_item_delete(store, static_cast<int>(bag.rend() - last_copy));
  }
  store.set(slot, item);
  return true;
}

}  // namespace

std::vector<OutfitSlot> open_slots(const Store& store, Character who) {
  std::vector<OutfitSlot> slots(kEquipSlots.begin(), kEquipSlots.end());
  for (int place = 1; place <= open_ability_places(store, who); ++place) {
    slots.push_back(OutfitSlot::ability(place));
  }
  return slots;
}

int worn_in(const Store& store, Character who, OutfitSlot slot) {
  if (const auto equipment = slot.equipment()) return store.get(key::worn(who, *equipment));
  const int ability = store.get(key::pc_abi(who, slot.ability_place()));
  // 0 marks an empty place and is passed on without a lookup.
  return ability == 0 ? 0 : ability_item(ability);
}

std::vector<int> Soubi_Set(const Store& store, Character who, EquipSlot slot) {
  std::set<int> pieces;
  for (const int item : bag_items(store)) {
    if (equip_slot(item) == slot && soubi_check(who, item)) pieces.insert(item);
  }
  return {pieces.begin(), pieces.end()};
}

std::vector<int> Abi_Set(const Store& store, Character who) {
  std::vector<int> abilities;
  for (int ability = 1; ability <= kAbilityCount; ++ability) {
    if (store.get(key::abi_get(ability)) && !has_ability(store, who, ability)) {
      abilities.push_back(ability_item(ability));
    }
  }
  return abilities;
}

std::vector<int> candidates(const Store& store, Character who, OutfitSlot slot) {
  const auto equipment = slot.equipment();
  return equipment ? Soubi_Set(store, who, *equipment) : Abi_Set(store, who);
}

bool wear(Store& store, Character who, OutfitSlot slot, int item) {
  if (const auto equipment = slot.equipment()) {
    if (!swap_with_bag(store, key::worn(who, *equipment), item)) return false;
  } else {
    store.set(key::pc_abi(who, slot.ability_place()), item == 0 ? 0 : item_ability(item));
    Abi_Cnt_Check(store);
  }
  // The recalculation is told only who changed, not what, so the slot has to be stored before it.
  Soubi_St_Set3(store, who);
  return true;
}

}  // namespace tarnwick::menu

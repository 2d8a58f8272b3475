/*
 * Sorts the slots of a fight by side and by who still stands; a character marks a member's slot as
 * filled and a species an enemy's, so the fallen stay listed until standing drops them.
 */
#include "battle/rules/fighter.h"

namespace tarnwick::battle {

std::vector<Slot> Fighters::party() const {
  std::vector<Slot> slots;
  for (Slot slot = kLeader; is_member(slot); ++slot) {
    if ((*this)[slot].character != Character::kNone) slots.push_back(slot);
  }
  return slots;
}

std::vector<Slot> Fighters::enemies() const {
  std::vector<Slot> slots;
  for (Slot slot = kFirstEnemy; is_enemy(slot); ++slot) {
    if ((*this)[slot].species != nullptr) slots.push_back(slot);
  }
  return slots;
}

std::vector<Slot> Fighters::standing(std::vector<Slot> slots) const {
  std::erase_if(slots, [this](Slot slot) { return !(*this)[slot].standing(); });
  return slots;
}

}  // namespace tarnwick::battle

// Changing what a member wears: five pieces of equipment and up to six abilities.
// Like all rules, these change the store and leave the flush to their caller.
#pragma once

#include <optional>
#include <vector>

#include "core/types.h"
#include "platform/store.h"

namespace tarnwick::menu {

/// One of the eleven slots of the equipment page. Abilities go by their item numbers here.
class OutfitSlot {
 public:
  explicit constexpr OutfitSlot(EquipSlot slot) : index_(static_cast<int>(slot)) {}
  [[nodiscard]] static constexpr OutfitSlot ability(int place) {
    return OutfitSlot(kFirstAbility + place - 1);
  }

  /// 0 to 10, the equipment first.
  [[nodiscard]] constexpr int index() const { return index_; }
  [[nodiscard]] constexpr std::optional<EquipSlot> equipment() const {
    return index_ < kFirstAbility ? std::optional(static_cast<EquipSlot>(index_)) : std::nullopt;
  }
  /// 1 to 6, for a slot that holds no equipment.
  [[nodiscard]] constexpr int ability_place() const { return index_ - kFirstAbility + 1; }
  /// 0 to 4 as `EquipSlot` counts, and 5 for every ability.
  [[nodiscard]] constexpr int kind() const { return equipment() ? index_ : kFirstAbility; }

 private:
  static constexpr int kFirstAbility = kEquipSlots.size();

  explicit constexpr OutfitSlot(int index) : index_(index) {}

  int index_;
};

/// The equipment slots and the ability slots that the character has opened.
[[nodiscard]] std::vector<OutfitSlot> open_slots(const Store& store, Character who);

/// The item in a slot, or 0.
[[nodiscard]] int worn_in(const Store& store, Character who, OutfitSlot slot);

/// The pieces in the bag that the character can wear there, once each and in ascending order.
[[nodiscard]] std::vector<int> Soubi_Set(const Store& store, Character who, EquipSlot slot);
/// The abilities that the party owns and this character has not set.
[[nodiscard]] std::vector<int> Abi_Set(const Store& store, Character who);
/// One or the other, as the slot needs.
[[nodiscard]] std::vector<int> candidates(const Store& store, Character who, OutfitSlot slot);

/// Puts one of the candidates, or with 0 nothing, into a slot and derives the stats anew. False,
/// with nothing changed, when a piece has to come off while the bag is full.
[[nodiscard]] bool wear(Store& store, Character who, OutfitSlot slot, int item);

}  // namespace tarnwick::menu

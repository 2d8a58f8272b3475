/*
 * Derives a character's fighting values from the base values in the store, the worn pieces and the
 * boosting abilities. An `Outfit` takes the worn pieces out of the store, and the formulas work on
 * it, so that the same code serves the real equipment and a preview with one piece exchanged.
 * `Soubi_St_Set3` writes its results to the store, while `Soubi_St_Set` only returns one.
 */
#include "core/stats.h"

#include <algorithm>
#include <array>

#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"

namespace tarnwick {
namespace {

/// The abilities that raise a stat by 10, 20 and 30 per cent.
using Boosts = std::array<int, 3>;
constexpr Boosts kAttackBoosts = {2, 8, 16};
constexpr Boosts kHpBoosts = {5, 13, 21};
constexpr Boosts kMpBoosts = {6, 14, 22};
// Goes by the same index as a `Boosts` array: the first ability there has the factor 1.1.
constexpr std::array kBoostFactors = {1.1, 1.2, 1.3};

constexpr int kMostPoints = 999;

constexpr int kPlainAbilityPlaces = 3;
constexpr int kTwoMorePlacesAbility = 4;
constexpr int kThreeMorePlacesAbility = 11;

constexpr std::array kSacredWeapons = {108, 113, 121, 128, 135};
constexpr int kSacredWeaponAbility = 26;

/// The one helmet whose attack bonus the preview leaves out.
constexpr int kUnpreviewedHelmet = 412;

/// The five pieces that a character wears, or might wear.
class Outfit {
 public:
  Outfit(const Store& store, Character who) {
    for (const EquipSlot slot : kEquipSlots) wear(slot, store.get(key::worn(who, slot)));
  }

  void wear(EquipSlot slot, int item) { items_.at(static_cast<size_t>(slot)) = item; }
  [[nodiscard]] int item(EquipSlot slot) const { return items_.at(static_cast<size_t>(slot)); }
  [[nodiscard]] int strength(EquipSlot slot) const { return find_item(item(slot)).strength; }

  [[nodiscard]] int bonus(Stat stat) const {
    int sum = 0;
    for (const int number : items_) {
      const Item& piece = find_item(number);
      if (piece.bonus_stat == stat) sum += piece.bonus;
    }
    return sum;
  }

 private:
  std::array<int, kEquipSlots.size()> items_{};
};

/// Each boost applies in turn and drops its fraction at once.
int boosted(int value, const Boosts& boosts, const Store& store, Character who) {
  // With all three abilities 57 becomes 62, then 74, then 96; a single multiplication by the
  // product of the factors would give 97.
  for (size_t rank = 0; rank < boosts.size(); ++rank) {
    if (has_ability(store, who, boosts[rank])) {
      value = static_cast<int>(value * kBoostFactors[rank]);
    }
  }
  return value;
}

int attack(const Store& store, Character who, const Outfit& outfit) {
  // The weapon's strength is boosted along with the base value, but the bonuses of the pieces are
  // added afterwards: 40 + 17 with the first boost is 62, and a bonus of 5 makes it 67.
  const int armed = store.get(key::pw(who)) + outfit.strength(EquipSlot::kWeapon);
  return boosted(armed, kAttackBoosts, store, who) + outfit.bonus(Stat::kAttack);
}

int defence(const Store& store, Character who, const Outfit& outfit) {
  return store.get(key::mi(who)) + outfit.strength(EquipSlot::kArmour) +
         outfit.strength(EquipSlot::kShield) + outfit.strength(EquipSlot::kHelmet) +
         outfit.bonus(Stat::kDefence);
}

int speed(const Store& store, Character who, const Outfit& outfit) {
  const int factor = outfit.item(EquipSlot::kAccessory) == kSpeedDoublingAccessory ? 2 : 1;
  // Only the base speed is doubled, not the bonuses of the pieces.
  return store.get(key::old_sp(who)) * factor + outfit.bonus(Stat::kSpeed);
}

void set_maximum(Store& store, const Key<int>& maximum, const Key<int>& current, int value) {
  // The cap comes first so that the current value is held to it as well. A higher maximum does not
  // raise the current value.
  value = std::min(value, kMostPoints);
  store.set(maximum, value);
  store.set(current, std::min(store.get(current), value));
}

}  // namespace

void Soubi_St_Set3(Store& store, Character who) {
  // The formulas read base keys and write to different ones, so a repeated call does not add
  // equipment or boosts a second time.
  const Outfit outfit(store, who);
  store.set(key::at(who), attack(store, who, outfit));
  store.set(key::df(who), defence(store, who, outfit));
  store.set(key::sp(who), speed(store, who, outfit));
  const int hp = boosted(store.get(key::old_hp(who)), kHpBoosts, store, who);
  set_maximum(store, key::max_hp(who), key::now_hp(who), hp + outfit.bonus(Stat::kMaxHp));
  const int mp = boosted(store.get(key::old_mp(who)), kMpBoosts, store, who);
  set_maximum(store, key::max_mp(who), key::now_mp(who), mp + outfit.bonus(Stat::kMaxMp));
}

int Soubi_St_Set(const Store& store, int candidate, Character who, EquipSlot slot) {
  if (slot == EquipSlot::kAccessory) return 0;
  Outfit outfit(store, who);
  outfit.wear(slot, candidate);
  if (slot != EquipSlot::kWeapon) return defence(store, who, outfit);
  // This follows the exchange of the weapon and concerns attack alone; the defence preview has
  // already returned with the helmet counted.
  if (outfit.item(EquipSlot::kHelmet) == kUnpreviewedHelmet) outfit.wear(EquipSlot::kHelmet, 0);
  return attack(store, who, outfit);
}

int open_ability_places(const Store& store, Character who) {
  // The larger extension is tested first and the two do not add up: a character with both
  // abilities has 6 places, not 8.
  if (has_ability(store, who, kThreeMorePlacesAbility)) return kPlainAbilityPlaces + 3;
  if (has_ability(store, who, kTwoMorePlacesAbility)) return kPlainAbilityPlaces + 2;
  return kPlainAbilityPlaces;
}

void Abi_Cnt_Check(Store& store) {
  for (const Character who : party(store)) {
    // The number of open places is read once, before anything is emptied. With 5 open only place 6
    // is cleared, with 6 none.
    for (int place = open_ability_places(store, who) + 1; place <= kAbilityPlaces; ++place) {
      store.set(key::pc_abi(who, place), 0);
    }
  }
  update_encounter_ward(store);
}

bool seiken_soubi(const Store& store, Character who, int item) {
  return std::ranges::count(kSacredWeapons, item) > 0 &&
         has_ability(store, who, kSacredWeaponAbility);
}

}  // namespace tarnwick

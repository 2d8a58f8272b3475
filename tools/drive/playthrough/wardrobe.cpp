/*
 * Scores a member as one number, in points of attack, and judges an item by how far it moves that
 * score. The trial runs in a scratch store, so the real game is not altered by asking. Dressing
 * the party repeats the single best change until none gains anything, and the same gain decides
 * which pieces of the bag are worth keeping.
 */
#include "drive/playthrough/wardrobe.h"

#include <algorithm>
#include <set>

#include "battle/rules/actions.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/slot_keys.h"
#include "core/spells.h"
#include "core/stats.h"
#include "drive/playthrough/menu_hands.h"

namespace drive {
namespace {

using namespace tarnwick;
using menu::OutfitSlot;

// What a point of each is worth beside a point of attack.
constexpr double kSpellPowerWorth = 1;
constexpr double kDefenceWorth = 0.8;
constexpr double kSpeedWorth = 0.25;
constexpr double kHpWorth = 0.4;
constexpr double kMpWorth = 0.15;
constexpr double kSweepFactor = 1.3;
/// The share of the enemies' damage that each kind of spell makes up.
constexpr double kSpellShare = 0.3;
constexpr double kAilmentGuardFactor = 1.3;
/// An open ability place is worth this share of the member's HP.
constexpr double kPlaceShare = 0.07;
/// A bonus to the experience counts as this much of a bonus to the HP. One wearer is enough.
constexpr double kExperienceWorth = 0.6;

int strongest_spell(const Store& store, Character who) {
  int power = 0;
  for (const int spell : known_spells(store, who)) {
    power = std::max(power, battle::Mahou_Syurui(spell).power);
  }
  return power;
}

// Adds up offence, hardiness and the smaller stats, all read from the store, so they must be up to
// date there. A sweeping weapon turns an attack of 100 into 130.
double strength_of(const Store& store, Character who) {
  std::vector<int> worn;
  for (const OutfitSlot slot : menu::open_slots(store, who)) {
    worn.push_back(menu::worn_in(store, who, slot));
  }
  const battle::Traits traits = battle::Player_Taisei_Check(worn);
  const bool sweeps = battle::Buki_Syurui(store.get(key::pc_buki(who))).aim == battle::Aim::kFoes;
  const double hp = store.get(key::max_hp(who));
  const double offence = store.get(key::at(who)) * (sweeps ? kSweepFactor : 1) +
                         strongest_spell(store, who) * traits.spell_power * kSpellPowerWorth +
                         store.get(key::max_mp(who)) * kMpWorth / traits.mp_saving;
  // The guards are factors on damage taken, where 1 means no protection. With 200 HP and both at 1
  // this gives 200 * 0.4 / 1 = 80; with one at 0.5 the divisor is 1 - 0.3 * 0.5 = 0.85, and it
  // gives about 94.
  const double hardiness = hp * kHpWorth * (traits.ailment_guard ? kAilmentGuardFactor : 1) /
                           (1 - kSpellShare * (2 - traits.armour_guard - traits.shield_guard));
  const double growth = who == Character::kPino ? (traits.exp_bonus - 1) * kExperienceWorth : 0;
  return offence + hardiness + growth * hp + store.get(key::df(who)) * kDefenceWorth +
         store.get(key::sp(who)) * kSpeedWorth + open_ability_places(store, who) * hp * kPlaceShare;
}

struct Change {
  Character who;
  OutfitSlot slot;
  int item;
};

std::optional<Change> best_change(const Store& store) {
  std::optional<Change> best;
  // Only a gain above zero counts, so a change that merely equals the present outfit is never
  // proposed; without that, dressing could swap equals for ever. Of equal gains the first found
  // stays.
  double best_gain = 0;
  for (const Character who : party(store)) {
    for (const OutfitSlot slot : menu::open_slots(store, who)) {
      for (const int item : menu::candidates(store, who, slot)) {
        const double gain = gain_from(store, who, slot, item);
        if (gain <= best_gain) continue;
        best_gain = gain;
        best = {who, slot, item};
      }
    }
  }
  return best;
}

}  // namespace

double gain_from(const Store& store, Character who, OutfitSlot slot, int item) {
  // A party of one in a store of its own, on whom the game's formulas can be tried.
  Store fitting_room;
  for (const SavedKey& part : saved::character_sheet(who)) {
    fitting_room.set_value(name_of(part), value_of(store, part));
  }
  change_party(fitting_room, 1, {who});
  // Worked out before the first score too, so that both scores come from the same formulas for a
  // party of one.
  Soubi_St_Set3(fitting_room, who);
  const double before = strength_of(fitting_room, who);
  if (slot.equipment()) {
    fitting_room.set(key::worn(who, *slot.equipment()), item);
  } else {
    fitting_room.set(key::pc_abi(who, slot.ability_place()), item_ability(item));
    Abi_Cnt_Check(fitting_room);
  }
  // The score reads finished stats, so they are worked out again with the new piece on.
  Soubi_St_Set3(fitting_room, who);
  return strength_of(fitting_room, who) - before;
}

void dress_party(MenuHands& hands, const Store& store) {
  // Each change alters what is worn and what is left to wear, so the search starts afresh every
  // time. The store must be the one that the hands act on, or the same change would be found
  // without end.
  while (const auto change = best_change(store))
    hands.wear(change->who, change->slot, change->item);
}

std::vector<int> cast_offs(const Store& store) {
  // Holds each item once, even if two characters would like the same one.
  std::set<int> kept;
  for (const Character who : kStoryCharacters) {
    for (const EquipSlot slot : kEquipSlots) {
      const auto gain = [&](int item) { return gain_from(store, who, OutfitSlot(slot), item); };
      const std::vector<int> pieces = menu::Soubi_Set(store, who, slot);
      const auto best = std::ranges::max_element(pieces, {}, gain);
      if (best != pieces.end() && gain(*best) > 0) kept.insert(*best);
    }
  }
  std::vector<int> items = bag_items(store);
  std::erase_if(items, [&](int item) {
    // Goods that are no equipment or sell for nothing are left out of the answer. Erasing from the
    // kept set spares only the first copy met: a second entry of the same item is cast off.
    return !equip_slot(item) || find_item(item).sell == 0 || kept.erase(item) > 0;
  });
  return items;
}

}  // namespace drive

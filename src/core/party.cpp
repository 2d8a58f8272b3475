/*
 * Works out members, rest, abilities and gold from the store on each call, with the party kept as
 * a size and one character number per position, counted from 1. Resting and the encounter ward
 * both go through party(), so they see only positions within the current size.
 */
#include "core/party.h"

#include <algorithm>

#include "core/keys.h"

namespace tarnwick {
namespace {

constexpr int kNoEncountersAbility = 24;

}  // namespace

Character party_member(const Store& store, int position) {
  return character(store.get(key::member_at(position)));
}

std::vector<Character> party(const Store& store) {
  std::vector<Character> members;
  // A stored size above the maximum is cut down to it; 0 or less gives an empty party.
  const int size = std::min(store.get(key::member), kMaxPartySize);
  for (int position = 1; position <= size; ++position) {
    members.push_back(party_member(store, position));
  }
  return members;
}

void change_party(Store& store, int size, const std::array<Character, kMaxPartySize>& line_up) {
  store.set(key::member, size);
  for (int position = 1; position <= kMaxPartySize; ++position) {
    const Character who = line_up.at(position - 1);
    // Positions beyond the size are stored too, but not refilled.
    if (who != Character::kNone) store.set(key::member_at(position), number_of(who));
    if (position > size) continue;
    // Reads the position back because who is kNone where the old member stays.
    make_whole(store, party_member(store, position));
    forget_repeat_command(store, position);
  }
  // Must follow the loop, since it judges the members by the size and positions just stored.
  update_encounter_ward(store);
}

void rest_party(Store& store) {
  for (const Character who : party(store)) {
    if (store.get(key::now_hp(who)) != 0) make_whole(store, who);
  }
}

void make_whole(Store& store, Character who) {
  store.set(key::now_hp(who), store.get(key::max_hp(who)));
  store.set(key::now_mp(who), store.get(key::max_mp(who)));
}

void forget_repeat_command(Store& store, int position) {
  for (const Key<int>& part : key::repeat_command(position)) store.set(part, 0);
}

bool has_ability(const Store& store, Character who, int ability) {
  for (int place = 1; place <= kAbilityPlaces; ++place) {
    if (store.get(key::pc_abi(who, place)) == ability) return true;
  }
  return false;
}

void update_encounter_ward(Store& store) {
  const bool warded = std::ranges::any_of(
      party(store), [&](Character who) { return has_ability(store, who, kNoEncountersAbility); });
  store.set(key::encount_cancel, warded ? 1 : 0);
}

void set_gold(Store& store, int amount) {
  store.set(key::gold, std::min(amount, store.get(key::max_gold)));
}

// The sum is formed before the cap: 90 plus 20 under a limit of 100 stores 100.
void add_gold(Store& store, int amount) { set_gold(store, store.get(key::gold) + amount); }

}  // namespace tarnwick

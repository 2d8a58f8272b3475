/*
 * Turns the store's account of party and foes into fighters, watches who still stands, and writes
 * the party's HP and MP back once the fight is decided. The constructor loads the party, then the
 * enemies, and only then looks for an outcome. After that, hurt leads through Death_St_Reset to
 * Battle_End_Check; that check and a successful try_to_flee both end in decide, which sets the
 * outcome and saves.
 */
#include "battle/rules/fight.h"

#include "battle/rules/encounter.h"
#include "battle/rules/enemies.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"

namespace tarnwick::battle {
namespace {

constexpr int kFleePercent = 50;

Traits read_traits(const Store& store, Character who) {
  std::vector<int> items;
  for (const EquipSlot slot : kEquipSlots) items.push_back(store.get(key::worn(who, slot)));
  for (int place = 1; place <= kAbilityPlaces; ++place) {
    items.push_back(ability_item(store.get(key::pc_abi(who, place))));
  }
  return Player_Taisei_Check(items);
}

Fighter read_member(const Store& store, Character who) {
  Fighter member;
  member.character = who;
  member.name = character_name(who).in(store);
  member.now_hp = store.get(key::now_hp(who));
  member.max_hp = store.get(key::max_hp(who));
  member.now_mp = store.get(key::now_mp(who));
  member.max_mp = store.get(key::max_mp(who));
  member.at = store.get(key::at(who));
  member.df = store.get(key::df(who));
  member.sp = store.get(key::sp(who));
  member.lv = store.get(key::lv(who));
  member.weapon = store.get(key::pc_buki(who));
  member.traits = read_traits(store, who);
  return member;
}

Fighter Enemy_Data_Set(const Store& store, const Enemy& species) {
  Fighter enemy;
  // Only the address is kept, so the species must outlive the fight, as the entries of the static
  // enemy table do.
  enemy.species = &species;
  enemy.name = species.name.in(store);
  enemy.now_hp = enemy.max_hp = species.hp;
  enemy.at = species.at;
  enemy.df = species.df;
  enemy.sp = species.sp;
  return enemy;
}

}  // namespace

Fight::Fight(Store& game_store, base::Random& game_random)
    : store(game_store), random(game_random) {
  gather_party();
  Enemy_Select();
  // Both sides must be filled by now: an empty enemy side counts as won, an empty party as lost.
  Battle_End_Check();
}

void Fight::gather_party() {
  std::vector<Character> line_up = party(store);
  const StoryFight* story = story_fight(store);
  if (story != nullptr && !story->guests.empty()) {
    line_up = {party_member(store, kLeader)};
    for (const int guest : story->guests) line_up.push_back(character(guest));
  }
  Slot slot = kLeader;
  for (const Character who : line_up) {
    // Slots past 4 are dropped: with a leader and four guests, the last guest is not loaded.
    if (is_member(slot)) fighters[slot++] = read_member(store, who);
  }
  // The hero can fall in one opening fight and be sent into the next alone.
  if (story != nullptr && standing_members().empty()) fighters[kLeader].now_hp = 1;
  // This follows the hero's rescue above, or a hero put back to 1 HP would still carry the order
  // of the fallen.
  for (const Slot member : fighters.party()) {
    if (!fighters[member].standing()) fighters[member].order.command = Command::kDown;
  }
}

void Fight::Enemy_Select() {
  Battle_sub::Enemy_Select(store, random);
  for (Slot slot = kFirstEnemy; is_enemy(slot); ++slot) {
    if (const Enemy* species = find_enemy(store.get(key::eno(slot)))) {
      fighters[slot] = Enemy_Data_Set(store, *species);
    }
  }
  for (int letter = 1; letter <= kMaxEnemies; ++letter) {
    // The key maps a letter to a slot: 7 under letter 2 adds B to the name in slot 7, and a value
    // outside 5 to 7 is skipped. Enemy_Data_Set replaces the whole fighter, so the letters must
    // come after it.
    const Slot slot = store.get(key::egr(letter));
    if (!is_enemy(slot)) continue;
    fighters[slot].name += static_cast<char>('A' + letter - 1);
    fighters[slot].lettered = true;
  }
}

std::vector<Slot> Fight::standing_members() const { return fighters.standing(fighters.party()); }

std::vector<Slot> Fight::standing_enemies() const { return fighters.standing(fighters.enemies()); }

bool Fight::hurt(Slot slot, int amount) {
  fighters[slot].now_hp -= amount;
  if (fighters[slot].standing()) return false;
  Death_St_Reset(slot);
  return true;
}

void Fight::Death_St_Reset(Slot slot) {
  Fighter& fallen = fighters[slot];
  fallen.now_hp = 0;
  fallen.order.command = Command::kDown;
  fallen.label.clear();
  fallen.counters = {};
  // This comes last because a decided fight saves at once, and a fallen member's HP must already
  // be 0, not the negative that hurt can leave.
  Battle_End_Check();
}

void Fight::Battle_End_Check() {
  if (standing_members().empty()) {
    decide(Outcome::kLost);
  } else if (standing_enemies().empty()) {
    decide(Outcome::kWon);
  }
}

bool Fight::may_flee() const {
  return store.get(key::event_battle) < 1 && store.get(key::takara_battle) < 1;
}

bool Fight::try_to_flee() {
  if (random.chance(kFleePercent)) {
    decide(Outcome::kFled);
    return true;
  }
  // The fallen are left out and keep kDown. may_flee is not asked in this method, so the caller
  // has to.
  for (const Slot slot : standing_members()) fighters[slot].lose_turn();
  return false;
}

void Fight::decide(Outcome outcome) {
  outcome_ = outcome;
  Battle_End_Deta_Set();
}

void Fight::Battle_End_Deta_Set() {
  for (const Slot slot : fighters.party()) {
    const Fighter& member = fighters[slot];
    store.set(key::now_hp(member.character), member.now_hp);
    store.set(key::now_mp(member.character), member.now_mp);
  }
  store.flush();
}

}  // namespace tarnwick::battle

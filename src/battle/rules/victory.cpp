/*
 * Settles a won fight, then tells the level-ups one page per call. Building a Victory already pays
 * out experience and money and may pick a dropper, so construction alone changes the store.
 * Lvup_Check is then called until it answers nothing: step_ says which page comes next and
 * levelup_slot_ whose turn it is, while the gains and the learnt spell are read from the store at
 * each call. claim_drop stands apart from these steps and hands out a drop once.
 */
#include "battle/rules/victory.h"

#include <algorithm>
#include <utility>

#include "core/growth.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/spells.h"

namespace tarnwick::battle {
namespace {

constexpr int kPerMille = 1000;

}  // namespace

Victory::Victory(Fight& fight) : fight_(fight) {
  Get_Exp();
  if (fight.store.get(key::takara_battle) == 0) draw_drop();
}

void Victory::Get_Exp() {
  int exp = 0;
  int gold = 0;
  for (const Slot slot : fight_.fighters.enemies()) {
    exp += fight_[slot].species->exp;
    gold += fight_[slot].species->gold;
  }
  // The fallen count among the shares and lend their bonuses, but gain nothing.
  const std::vector<Slot> members = fight_.fighters.party();
  // Bonuses do not add up: the largest in the party counts, and starting at 1 keeps it from
  // lowering the reward. Members with 1.2 and 1.5 give 1.5.
  double exp_bonus = 1;
  double money_bonus = 1;
  for (const Slot slot : members) {
    exp_bonus = std::max(exp_bonus, fight_[slot].traits.exp_bonus);
    money_bonus = std::max(money_bonus, fight_[slot].traits.money_bonus);
  }
  // The whole-number division drops the remainder before the bonus is applied: 100 points among
  // three members give 33 each, which is then scaled. The size is the divisor, so the party must
  // not be empty.
  const int share = scaled(exp / static_cast<int>(members.size()), exp_bonus);
  gold = scaled(gold, money_bonus);

  Store& store = fight_.store;
  for (const Slot slot : fight_.standing_members()) {
    store.add(key::exp(fight_[slot].character), share);
  }
  add_gold(store, gold);
  store.flush();
  reward_message_ = fight_.text("victory", share, gold);
}

void Victory::draw_drop() {
  // A later enemy's draw replaces an earlier one's, even when it has nothing to drop.
  for (const Slot slot : fight_.fighters.enemies()) {
    const Enemy* species = fight_[slot].species;
    if (fight_.random.below(kPerMille) <= species->drop_rate) dropper_ = species;
  }
}

std::optional<Victory::Page> Victory::Lvup_Check() {
  const Gains gains = announced_gains(fight_.store);
  const int learned_spell = fight_.store.get(key::get_mahou1);
  switch (step_) {
    case Step::kHpAndMp:
      step_ = Step::kStats;
      return raise_values(gains);
    case Step::kStats:
      step_ = learned_spell != 0 ? Step::kSpell : Step::kLevel;
      return Page{fight_.text("gain_stats", gains.at, gains.sp, gains.df)};
    case Step::kSpell:
      step_ = Step::kLevel;
      return Page{fight_.text("learnt", fight_[levelup_slot_].name,
                              find_spell(learned_spell).name.in(fight_.store))};
    case Step::kLevel:
      break;
  }
  return raise_next_level();
}

std::optional<Victory::Page> Victory::raise_next_level() {
  Store& store = fight_.store;
  // The slot moves on only when no level is due, so a member with several levels to gain is found
  // here again after each one.
  while (is_member(levelup_slot_) && !level_is_due(store, fight_[levelup_slot_].character))
    ++levelup_slot_;
  if (!is_member(levelup_slot_)) return std::nullopt;

  Fighter& member = fight_[levelup_slot_];
  store.set(key::lv(member.character), ++member.lv);
  Battle_sub::StUp(store, member.character, member.lv, fight_.random);
  Battle_sub::MahouGetCheck(store, member.character, member.lv);
  store.flush();
  step_ = Step::kHpAndMp;
  return Page{fight_.text("level_up", member.name, member.lv), true};
}

Victory::Page Victory::raise_values(const Gains& gains) {
  Store& store = fight_.store;
  Fighter& member = fight_[levelup_slot_];
  apply_gains(store, member.character, gains);
  store.flush();
  // The fighter keeps its own copies of the maxima, so they are read back once the gains are in
  // the store.
  member.max_hp = store.get(key::max_hp(member.character));
  member.max_mp = store.get(key::max_mp(member.character));
  return {fight_.text("gain_hp_mp", gains.hp, gains.mp)};
}

int Victory::claim_drop() {
  const Enemy* dropper = std::exchange(dropper_, nullptr);
  if (dropper == nullptr) return 0;
  if (dropper->quest != 0) {
    if (fight_.store.get(key::quest(dropper->quest)) != 0) return 0;
    fight_.store.set(key::quest(dropper->quest), 1);
    fight_.store.flush();
  }
  return dropper->drop;
}

}  // namespace tarnwick::battle

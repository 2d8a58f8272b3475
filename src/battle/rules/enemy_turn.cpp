// An enemy's turn: what it chooses, whom it picks, and its blows and spells.
#include <algorithm>

#include "battle/rules/formulas.h"
#include "battle/rules/turn.h"
#include "core/spells.h"

namespace tarnwick::battle {
namespace {

using enum Beat::Kind;
using Impact = Beat::Impact;

constexpr int kDeadlyOneIn = 100;
constexpr int kConfusedActsPercent = 20;
constexpr int kStruckEffect = 100;

/// Damage to every member whom the order reaches, by a blow or else by `spell`.
void strike(Turn& turn, const BattleSpell* spell, Impact impact) {
  Fight& fight = turn.fight;
  const bool deadly = impact == Impact::kDeadly;
  const std::vector<Slot> victims = turn.within_scope(fight.standing_members());
  const bool sweeping = turn.actor.order.scope == Scope::kSide;
  // A sweep is told with the leader's hit, so it passes unsaid once the leader has fallen.
  if (sweeping && std::ranges::count(victims, kLeader) > 0) {
    turn.add_line(fight.text("all_took_damage"));
  }

  // Amounts are collected for all the victims first and handed to turn.land in one go, after the
  // beat of the blow has been played with its final impact.
  std::vector<Figure> figures;
  for (const Slot slot : victims) {
    Fighter& member = fight[slot];
    const int amount = Player_Damage_Calculation(turn.actor, member, spell, deadly, fight.random);
    figures.push_back({slot, amount});
    if (!sweeping) turn.add_line(fight.text("took_damage", member.name, amount));
    // A flurry ends with its victim, so the enemy draws back from this blow.
    if (impact == Impact::kFlurry && amount >= member.now_hp) impact = Impact::kHit;
    // A hit wakes a sleeper whatever the amount, but the member loses its turn this round:
    // clearing the counter alone would leave its old order in place.
    if (member.has(Status::kSleep)) {
      member.rounds_left(Status::kSleep) = 0;
      member.lose_turn();
    }
  }
  const int effect = spell != nullptr ? spell->on_party : kStruckEffect;
  Beat& beat = turn.play(effect, victims, impact);
  beat.sound = spell != nullptr ? spell->sound : deadly ? "battle_critical2.mp3" : "efse100.mp3";
  turn.land(figures);
}

void Enemy_Normal_Attack(Turn& turn) {
  const bool deadly = turn.fight.random.below(kDeadlyOneIn) == 0;
  turn.say(kOpening, turn.fight.text(deadly ? "deadly_attack" : "attack", turn.actor.name));
  // A deadly attack skips the miss check altogether. Enemies numbered 200 and up still get the
  // words, the sound and the certain hit, but Player_Damage_Calculation gives them ordinary
  // damage.
  if (!deadly && turn.misses("enemy_miss")) return;
  strike(turn, nullptr, deadly ? Impact::kDeadly : Impact::kHit);
}

/// Two blows on one member, or three, for as long as it stands. They never miss.
void Enemy_Double_Attack(Turn& turn, int hits) {
  const char* opening = hits == 2 ? "double_attack" : "triple_attack";
  // Standing is tested again before each blow, so a triple attack whose second blow fells the
  // target says and strikes nothing further. Only the last planned blow is a plain hit: three go
  // flurry, flurry, hit.
  for (int hit = 1; hit <= hits && turn.fight[turn.actor.order.target].standing(); ++hit) {
    turn.say(kOpening, turn.fight.text(opening, turn.actor.name));
    strike(turn, nullptr, hit < hits ? Impact::kFlurry : Impact::kHit);
  }
}

void Enemy_Mahou_Attack(Turn& turn, const BattleSpell& spell) {
  Fight& fight = turn.fight;
  if (turn.actor.has(Status::kSeal)) {
    turn.say(kNotice, fight.text("sealed", turn.actor.name));
    return;
  }
  const std::string& name = find_spell(spell.number).name.in(fight.store);
  turn.say(kOpening, fight.text(spell.announce, turn.actor.name, name));
  Order& order = turn.actor.order;
  order.scope = scope_of(spell.aim);
  if (!is_hostile(spell.aim)) {
    // A reviving remedy draws from all enemies, fallen ones included, and may pick one still
    // standing, for which Player_kaihuku_Calculation gives 0.
    order.target = fight.random.one_of(spell.remedy.revives() ? fight.fighters.enemies()
                                                              : fight.standing_enemies());
    administer(turn, spell.remedy, spell.effect);
  } else if (spell.inflicts) {
    const std::vector<Slot> victims = turn.within_scope(fight.standing_members());
    turn.play(spell.on_party, victims, Impact::kHit).sound = spell.sound;
    Player_Jammer_Check(turn, spell, victims);
  } else {
    strike(turn, &spell, Impact::kHit);
  }
}

}  // namespace

void Enemy_Attack(Turn& turn, bool& confused_acts) {
  Fight& fight = turn.fight;
  Fighter& enemy = turn.actor;
  if (enemy.has(Status::kSleep)) {
    turn.say(kNotice, fight.text("enemy_asleep", enemy.name));
    return;
  }
  // The action is rolled before confusion is looked at; for a confused enemy that acts, it is
  // thrown away for the default, a single plain attack.
  EnemyAction action = enemy.species->actions.at(fight.random.below(kActionRolls));
  if (enemy.has(Status::kConfusion)) {
    // Once confused_acts is true it stays so and no more chance is drawn, so each later confused
    // enemy given the same flag acts too.
    confused_acts = confused_acts || fight.random.chance(kConfusedActsPercent);
    if (!confused_acts) {
      turn.say(kNotice, fight.text("enemy_confused", enemy.name));
      return;
    }
    action = {};
  }
  // A target is drawn even for defending, so call this only while a member stands. The order stays
  // on the enemy afterwards, which is how Enemy_Damage_Calculation sees kDefend and halves a
  // weapon's blow.
  enemy.order = {.command = action.command,
                 .scope = Scope::kOneFoe,
                 .target = fight.random.one_of(fight.standing_members()),
                 .spell = action.spell};
  if (action.command == Command::kDefend) {
    turn.say(kBrace, fight.text("defend", enemy.name));
  } else if (action.command == Command::kMagic) {
    Enemy_Mahou_Attack(turn, Mahou_Syurui(action.spell));
  } else if (action.hits > 1) {
    Enemy_Double_Attack(turn, action.hits);
  } else {
    Enemy_Normal_Attack(turn);
  }
}

}  // namespace tarnwick::battle

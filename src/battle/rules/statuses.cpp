// Afflictions and remedies: how statuses come, what they do to the stats, and how they go.
#include <algorithm>

#include "battle/rules/formulas.h"
#include "battle/rules/turn.h"
#include "core/keys.h"

namespace tarnwick::battle {
namespace {

constexpr int kStatusRounds = 5;
/// MP Absorb gives the caster this share of its own maximum.
constexpr int kAbsorbDivisor = 10;

/// A status that changes a stat while it lasts. The way back does not quite undo the way there,
/// so a stat drifts a little each time it is raised.
struct Modifier {
  Status status;
  int Fighter::*stat;
  double at_start;
  double at_end;
};
constexpr std::array<Modifier, 4> kModifiers{{{Status::kDefenceUp, &Fighter::df, 1.5, 0.65},
                                              {Status::kSpeedUp, &Fighter::sp, 1.5, 0.65},
                                              {Status::kDefenceDown, &Fighter::df, 0.5, 2},
                                              {Status::kSpeedDown, &Fighter::sp, 0.5, 2}}};

void modify(Fighter& fighter, Status status, double Modifier::*when) {
  for (const Modifier& modifier : kModifiers) {
    if (modifier.status != status) continue;
    fighter.*modifier.stat = scaled(fighter.*modifier.stat, modifier.*when);
  }
}

/// Starts a status, or restarts its count without doubling its effect.
void lay(Fighter& fighter, Status status) {
  if (!fighter.has(status)) modify(fighter, status, &Modifier::at_start);
  fighter.rounds_left(status) = kStatusRounds;
}

/// The command that an ailment forces on a member, if it is one of those.
std::optional<Command> forced_by(Status status) {
  switch (status) {
    case Status::kConfusion:
      return Command::kConfused;
    case Status::kSleep:
      return Command::kAsleep;
    case Status::kParalysis:
      return Command::kParalysed;
    default:
      return std::nullopt;
  }
}

void disable(Turn& turn, Slot victim, Status status, std::string_view label_id = {}) {
  Fighter& fighter = turn.fight[victim];
  lay(fighter, status);
  fighter.order.command = *forced_by(status);
  fighter.label = label_id.empty() ? "" : turn.fight.text(label_id);
}

void take_hold(Turn& turn, Affliction affliction, Slot victim) {
  Fighter& fighter = turn.fight[victim];
  Fighter& caster = turn.actor;
  switch (affliction) {
    case Affliction::kDeath:
      return turn.fight.Death_St_Reset(victim);
    case Affliction::kAbsorb:
      caster.now_mp = std::min(caster.max_mp, caster.now_mp + caster.max_mp / kAbsorbDivisor);
      return;
    case Affliction::kDefenceDown:
      return lay(fighter, Status::kDefenceDown);
    case Affliction::kSpeedDown:
      return lay(fighter, Status::kSpeedDown);
    case Affliction::kSeal:
      return lay(fighter, Status::kSeal);
    case Affliction::kIllusion:
      return lay(fighter, Status::kIllusion);
    case Affliction::kPoison:
      return lay(fighter, Status::kPoison);
    case Affliction::kConfusion:
      return disable(turn, victim, Status::kConfusion);
    case Affliction::kSleep:
      return disable(turn, victim, Status::kSleep, "label_sleep");
    case Affliction::kParalysis:
      return disable(turn, victim, Status::kParalysis, "label_paralysis");
  }
}

std::string result_text_id(Affliction affliction, Slot victim) {
  const auto* word = std::ranges::find(kAfflictionWords, affliction,
                                       [](const auto& entry) { return entry.second; });
  return fmt::format("{}_{}", is_member(victim) ? "member" : "enemy", word->first);
}

/// Whoever comes round in the middle of a round has no order to carry out.
void cure(Fighter& fighter, const std::vector<Status>& ailments) {
  for (const Status ailment : ailments) {
    if (fighter.has(ailment) && forced_by(ailment)) fighter.lose_turn();
    fighter.rounds_left(ailment) = 0;
  }
}

void restore(Fighter& fighter, const Remedy& remedy, int amount) {
  using enum Remedy::Restores;
  if (remedy.revives()) fighter.lose_turn();
  // The figure of a full revival stops at three digits; an enemy's HP does not.
  if (remedy.revives() && remedy.measure == Remedy::Measure::kFull) amount = fighter.max_hp;
  if (remedy.restores != kMp) fighter.now_hp = std::min(fighter.max_hp, fighter.now_hp + amount);
  if (remedy.restores == kMp || remedy.restores == kBoth) {
    fighter.now_mp = std::min(fighter.max_mp, fighter.now_mp + amount);
  }
}

/// Lays `affliction` on each of `victims` on whom it `holds`, with a line for every one.
template <typename Holds>
void afflict(Turn& turn, Affliction affliction, const std::vector<Slot>& victims, Holds holds) {
  turn.show(Beat::Kind::kPause);
  turn.clear_message();
  for (const Slot slot : victims) {
    const Fighter& victim = turn.fight[slot];
    const bool held = holds(victim);
    if (held) take_hold(turn, affliction, slot);
    turn.add_line(
        turn.fight.text(held ? result_text_id(affliction, slot) : "resisted", victim.name));
  }
  turn.show(Beat::Kind::kNotice);
}

}  // namespace

void Enemy_Jammer_Check(Turn& turn, const BattleSpell& spell, const std::vector<Slot>& victims) {
  afflict(turn, *spell.inflicts, victims, [&](const Fighter& enemy) {
    return Enemy_Jammer_Check_Sub(*enemy.species, *spell.inflicts, turn.fight.random);
  });
}

void Player_Jammer_Check(Turn& turn, const BattleSpell& spell, const std::vector<Slot>& victims) {
  afflict(turn, *spell.inflicts, victims, [&](const Fighter& member) {
    return afflicts_member(member.traits, spell, turn.fight.random);
  });
}

void administer(Turn& turn, const Remedy& remedy, int effect) {
  Fight& fight = turn.fight;
  std::vector<Slot> side = is_member(turn.slot) ? fight.fighters.party() : fight.fighters.enemies();
  if (!remedy.revives()) side = fight.fighters.standing(side);
  const std::vector<Slot> reached = turn.within_scope(side);
  turn.play(effect, reached, Beat::Impact::kNone);

  std::vector<Figure> figures;
  for (const Slot slot : reached) {
    const int amount = Player_kaihuku_Calculation(turn.actor, fight[slot], remedy,
                                                  fight.store.get(key::kenzya), fight.random);
    if (amount > 0) {
      restore(fight[slot], remedy, amount);
      figures.push_back({slot, amount});
    }
    if (remedy.grants) lay(fight[slot], *remedy.grants);
  }
  for (const Slot slot : remedy.cures_all ? side : reached) cure(fight[slot], remedy.cures);
  const bool in_vain = reached.empty() || (remedy.revives() && figures.empty());
  if (in_vain) turn.add_line(fight.text("no_effect"));
  // What enemies do for each other holds the round up no longer than its figures take.
  using enum Beat::Kind;
  const Beat::Kind brief = figures.empty() ? kPause : kFigures;
  turn.show(is_member(turn.slot) || in_vain ? kNotice : brief).figures = figures;
}

void count_down_statuses(Fighter& fighter) {
  for (auto index = 0; index < static_cast<int>(Status::kReflection); ++index) {
    const Status status{index};
    if (!fighter.has(status)) continue;
    if (--fighter.rounds_left(status) == 0) {
      modify(fighter, status, &Modifier::at_end);
    } else if (const auto command = forced_by(status)) {
      fighter.order.command = *command;
    }
  }
}

}  // namespace tarnwick::battle

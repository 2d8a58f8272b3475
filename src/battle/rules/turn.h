// One fighter's turn: the record of its beats, and the actions that both sides share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/actions.h"
#include "battle/rules/beat.h"
#include "battle/rules/fight.h"

namespace tarnwick::battle {

class Turn {
 public:
  Turn(Fight& the_fight, Slot the_slot) : fight(the_fight), slot(the_slot), actor(fight[slot]) {}

  /// Adds a beat with the message and the fighters as they are now. The reference lasts until the
  /// next beat.
  Beat& show(Beat::Kind kind);
  /// The same with a new message.
  Beat& say(Beat::Kind kind, std::string message);
  void clear_message() { message_.clear(); }
  void add_line(const std::string& line);

  /// Adds the beat that plays an effect.
  Beat& play(int effect, const std::vector<Slot>& reached, Beat::Impact impact);
  /// Shows the figures, then deals them as damage and tells who fell.
  void land(const std::vector<Figure>& figures);

  /// Those of `side` whom the actor's order reaches, fallen or not.
  [[nodiscard]] std::vector<Slot> within_scope(std::vector<Slot> side) const;
  /// Half the time under an illusion; says so with that text when it happens.
  bool misses(std::string_view text_id);

  [[nodiscard]] std::vector<Beat> take_beats() { return std::move(beats_); }

  Fight& fight;
  const Slot slot;
  Fighter& actor;

 private:
  std::string message_;
  std::vector<Beat> beats_;
};

/// Carries out a member's order.
void Player_Attack(Turn& turn);
/// Lets an enemy choose and act. `confused_acts` is shared by all enemies for one round: once a
/// confused enemy has attacked after all, those after it do too.
void Enemy_Attack(Turn& turn, bool& confused_acts);

/// Tries a status spell on each of these enemies, or members, and tells the results.
void Enemy_Jammer_Check(Turn& turn, const BattleSpell& spell, const std::vector<Slot>& victims);
void Player_Jammer_Check(Turn& turn, const BattleSpell& spell, const std::vector<Slot>& victims);
/// Plays `effect` and applies a remedy to those of the actor's side whom its order reaches.
void administer(Turn& turn, const Remedy& remedy, int effect);

/// One round passes for a fighter's statuses. Poison's damage is left to the caller.
void count_down_statuses(Fighter& fighter);

}  // namespace tarnwick::battle

// What a player expects of the coming round, and what an order would be worth in it.
#pragma once

#include <array>
#include <vector>

#include "battle/rules/actions.h"
#include "drive/playthrough/tactics.h"

namespace drive {

/// Every worth is in the party's HP: restored, or saved by ending the fight sooner.
class Forecast {
 public:
  Forecast(const tarnwick::battle::Fight& fight, Stakes stakes);

  /// The good that the order does on top of those expected so far, less its cost.
  [[nodiscard]] double worth(const MemberOrder& given) const;
  /// Counts on the order being carried out.
  void expect(const MemberOrder& given);
  /// Whether a piece of the item is left that no expected order uses up.
  [[nodiscard]] bool has_spare(int item) const;

 private:
  using Slot = tarnwick::battle::Slot;
  using Remedy = tarnwick::battle::Remedy;
  template <typename T>
  using BySlot = std::array<T, tarnwick::battle::kLastSlot + 1>;

  void size_up(Slot enemy);
  [[nodiscard]] std::vector<Slot> reached_by(const MemberOrder& given) const;
  [[nodiscard]] int damage(const MemberOrder& given, Slot enemy) const;
  [[nodiscard]] double cost(const MemberOrder& given) const;
  [[nodiscard]] double worth_of_damage(int amount, Slot enemy) const;
  [[nodiscard]] double worth_of_affliction(tarnwick::battle::Affliction affliction,
                                           Slot enemy) const;
  [[nodiscard]] double worth_of_recovery(const MemberOrder& given, const Remedy& remedy,
                                         Slot member) const;
  [[nodiscard]] double worth_of_status(const Remedy& remedy, Slot member) const;
  [[nodiscard]] int recovery(const MemberOrder& given, const Remedy& remedy, Slot member) const;
  /// How many more rounds a status that is laid now will count in.
  [[nodiscard]] double lasting_rounds() const;

  const tarnwick::battle::Fight& fight_;
  Stakes stakes_;
  /// Everyone, once the expected orders are carried out.
  tarnwick::battle::Fighters after_;
  std::vector<int> items_used_;
  BySlot<double> menace_{};  ///< An enemy's mean damage a round, to the whole party.
  BySlot<double> danger_{};  ///< What a member loses in a bad round.
  double enemy_damage_ = 0;  ///< The sum of the menaces.
  double blow_damage_ = 0;   ///< The part of it that defence softens.
  double breath_damage_ = 0;
  double party_damage_ = 1;  ///< A round's, if everyone attacks.
};

}  // namespace drive

// What a won fight brings, told a page at a time: experience and money, level-ups, a dropped item.
#pragma once

#include <optional>
#include <string>

#include "battle/rules/enemies.h"
#include "battle/rules/fight.h"
#include "core/growth.h"

namespace tarnwick::battle {

class Victory {
 public:
  struct Page {
    std::string message;
    bool fanfare = false;  ///< It announces a new level.
  };

  /// Pays out experience and money, and draws the drop.
  explicit Victory(Fight& fight);

  [[nodiscard]] const std::string& reward_message() const { return reward_message_; }

  /// Takes the next step of the level-ups, member by member and level by level; nothing when
  /// nobody has a level left to gain.
  [[nodiscard]] std::optional<Page> Lvup_Check();

  /// The item that the party has won, or 0. A quest item fulfils its quest and is won only once.
  [[nodiscard]] int claim_drop();

 private:
  enum class Step { kLevel, kHpAndMp, kStats, kSpell };

  void Get_Exp();
  void draw_drop();
  [[nodiscard]] std::optional<Page> raise_next_level();
  [[nodiscard]] Page raise_values(const Gains& gains);

  Fight& fight_;
  std::string reward_message_;
  const Enemy* dropper_ = nullptr;

  Slot levelup_slot_ = kLeader;  ///< Whose level-ups are being told.
  Step step_ = Step::kLevel;
};

}  // namespace tarnwick::battle

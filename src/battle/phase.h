// What a battle is waiting for.
#pragma once

namespace tarnwick::battle {

enum class Phase {
  // The party is given its orders, by buttons.
  kChooseMember,
  kChooseAction,
  kChooseSpell,
  kChooseItem,
  kChooseEnemy,
  kChooseAlly,
  // A tap anywhere moves these on.
  kRound,    ///< It also moves on by itself.
  kMessage,  ///< Poison has bitten at the end of a round.
  kEscape,
  kEscapeFailed,
  kEnding,
};

}  // namespace tarnwick::battle

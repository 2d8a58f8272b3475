// Fights the running battle by touches.
#pragma once

namespace drive {

class Player;

struct BattleResult {
  bool won = false;
  int rounds = 0;
  /// The HP that the enemies took, as a share of the party's maximum.
  double damage_taken = 0;
  /// The least that the party had left between rounds, as a share of the same.
  double lowest_hp = 1;
};

/// Plays until the battle has handed over to the map or, after a defeat, to the title.
BattleResult fight_battle(Player& player);

}  // namespace drive

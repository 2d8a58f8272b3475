// Fights the running battle by touches.
#pragma once

namespace drive {

class Player;

/// What the party was healed with: HP restoring or reviving items and spells, and nights at an inn.
struct Heals {
  int potions = 0;
  int spells = 0;
  int nights = 0;

  Heals& operator+=(const Heals& more);
};

struct BattleResult {
  bool won = false;
  int rounds = 0;
  /// The HP that the enemies took, as a share of the party's maximum.
  double damage_taken = 0;
  /// The most of it that one round took, and the most that a round without a deadly attack took.
  double worst_round = 0;
  double worst_plain_round = 0;
  /// The least that the party had left between rounds, as a share of the same.
  double lowest_hp = 1;
  Heals heals;
};

/// Plays until the battle has handed over to the map or, after a defeat, to the title.
BattleResult fight_battle(Player& player);

}  // namespace drive

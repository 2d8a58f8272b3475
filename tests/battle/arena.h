// A store with a new game in it, from which tests set up fights.
#pragma once

#include <gmock/gmock.h>

#include "battle/rules/orders.h"
#include "battle/rules/round.h"
#include "battle/rules/turn.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/party.h"

namespace tarnwick::battle {

class Arena : public testing::Test {
 protected:
  Arena() {
    start_new_game(store);
    store.set(key::english, 1);
    store.set(key::member, kMaxPartySize);
  }

  /// A set battle against these enemies.
  Fight against(std::vector<int> enemies) {
    store.set(key::takara_battle, 1);
    store.set(key::enemy_cnt, static_cast<int>(enemies.size()));
    enemies.resize(kMaxEnemies);
    Slot slot = kFirstEnemy;
    for (const int number : enemies) store.set(key::eno(slot++), number);
    return {store, random};
  }

  /// Has a member carry out an order, and answers the last message of that turn.
  static std::string act(Fight& fight, Slot member, const Order& order) {
    give_order(fight, member, order);
    return act(fight, member);
  }
  /// Gives a fighter its turn.
  static std::string act(Fight& fight, Slot slot) {
    Turn turn(fight, slot);
    bool confused_acts = false;
    if (is_member(slot)) {
      Player_Attack(turn);
    } else {
      Enemy_Attack(turn, confused_acts);
    }
    const std::vector<Beat> beats = turn.take_beats();
    return beats.empty() ? "" : beats.back().message;
  }

  static Order attack(Slot target) { return {.command = Command::kAttack, .target = target}; }
  static Order cast(int spell, Slot target = 0) {
    return {.command = Command::kMagic, .target = target, .spell = spell};
  }
  static Order use(int item, Slot target = 0) {
    return {.command = Command::kItem, .target = target, .item = item};
  }

  Store store;
  base::Random random{1};
};

}  // namespace tarnwick::battle

// One side's member or the other's enemy, as the rules of a fight see it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/rules/traits.h"
#include "core/types.h"

namespace tarnwick::battle {

struct Enemy;

/// A place in a fight: 1 to 4 the party in its order, 5 to 7 the enemies; 0 is nobody.
using Slot = int;
inline constexpr Slot kLeader = 1;
inline constexpr Slot kFirstEnemy = 5;
inline constexpr Slot kLastSlot = 7;
inline constexpr int kMaxEnemies = kLastSlot - kFirstEnemy + 1;

[[nodiscard]] constexpr bool is_member(Slot slot) { return slot >= kLeader && slot < kFirstEnemy; }
[[nodiscard]] constexpr bool is_enemy(Slot slot) {
  return slot >= kFirstEnemy && slot <= kLastSlot;
}

/// What a fighter does this round. The numbers are stored for the repeat button.
enum class Command {
  kPartner = -10,  ///< Lends its turn to a cooperation spell.
  kLostTurn = -2,  ///< Failed to flee, or was woken or revived during the round.
  kDown = -1,
  kUnset = 0,
  kAttack = 1,
  kMagic = 2,
  kItem = 3,
  kDefend = 4,
  kConfused = 5,
  kAsleep = 6,
  kParalysed = 7,
};

/// How far an action reaches. The numbers are stored for the repeat button.
enum class Scope {
  kNone = 0,
  kSide = 1,
  kGroup = 2,  ///< The target and the enemies of its species.
  kOneFoe = 3,
  kOneAlly = 8,
};

struct Order {
  Command command = Command::kUnset;
  Scope scope = Scope::kNone;
  Slot target = 0;
  int spell = 0;  ///< Read only for kMagic.
  int item = 0;   ///< Read only for kItem.
};

/// Something that lasts some rounds, in the order in which the end of a round counts them down.
enum class Status {
  kDefenceUp,
  kBreathGuard,
  kSpeedUp,
  kDefenceDown,
  kConfusion,
  kSleep,
  kSeal,
  kIllusion,
  kSpeedDown,
  kPoison,
  kParalysis,
  kReflection,  ///< A mere mark, which never wears off.
};
inline constexpr std::size_t kStatusCount = static_cast<std::size_t>(Status::kReflection) + 1;

/// How an enemy takes an element; the enemy table holds these numbers.
enum class Affinity { kNormal = 0, kWeak = 1, kResistant = 2, kImmune = 3 };

struct Fighter {
  std::string name;
  int now_hp = 0;
  int max_hp = 0;
  int now_mp = 0;
  int max_mp = 0;
  int at = 0;
  int df = 0;
  int sp = 0;
  Order order;
  std::array<int, kStatusCount> counters{};

  // Members only.
  Character character = Character::kNone;
  int lv = 0;
  int weapon = 0;
  Traits traits;
  std::string label;  ///< The order in words, shown in the member's window until it is carried out.

  // Enemies only.
  const Enemy* species = nullptr;
  bool lettered = false;  ///< One of several of its species.

  [[nodiscard]] bool standing() const { return now_hp > 0; }
  [[nodiscard]] int& rounds_left(Status status) {
    return counters[static_cast<std::size_t>(status)];
  }
  [[nodiscard]] bool has(Status status) const {
    return counters[static_cast<std::size_t>(status)] > 0;
  }
  /// Under an ailment that takes no orders.
  [[nodiscard]] bool helpless() const {
    return has(Status::kConfusion) || has(Status::kSleep) || has(Status::kParalysis);
  }
  void lose_turn() {
    order.command = Command::kLostTurn;
    label.clear();
  }
};

/// Everyone in a fight, by slot. An empty slot holds a fighter with no HP and no speed.
class Fighters {
 public:
  [[nodiscard]] Fighter& operator[](Slot slot) { return all_.at(static_cast<std::size_t>(slot)); }
  [[nodiscard]] const Fighter& operator[](Slot slot) const {
    return all_.at(static_cast<std::size_t>(slot));
  }

  /// The filled slots of each side, fallen fighters included.
  [[nodiscard]] std::vector<Slot> party() const;
  [[nodiscard]] std::vector<Slot> enemies() const;
  /// Those of `slots` who stand.
  [[nodiscard]] std::vector<Slot> standing(std::vector<Slot> slots) const;

 private:
  std::array<Fighter, kLastSlot + 1> all_;
};

}  // namespace tarnwick::battle

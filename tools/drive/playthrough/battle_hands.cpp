#include "drive/playthrough/battle_hands.h"

#include <algorithm>

#include "base/log.h"
#include "battle/battle.h"
#include "battle/rules/encounter.h"
#include "battle/rules/enemies.h"
#include "battle/rules/orders.h"
#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/tactics.h"

namespace drive {
namespace {

using namespace tarnwick;
using namespace tarnwick::battle;

constexpr int kMostRounds = 200;

void give(Player& player, const Battle& scene, const MemberOrder& given) {
  const auto& [member, order] = given;
  player.tap(scene.position_of(member));
  if (scene.chooser() != member) throw Failure("a member's window does not answer");
  if (order.command == Command::kMagic) {
    player.push("battle_com_magic.png");
    player.push_entry("item_btn2.png", Mahou_Set(scene.fight(), member), order.spell);
  } else if (order.command == Command::kItem) {
    player.push("battle_com_item.png");
    player.push_entry("item_btn.png", bag_items(player.store), order.item);
  } else {
    player.push("battle_com_at.png");
  }
  if (order.target != 0) player.tap(scene.position_of(order.target));
  if (scene.chooser() != 0) throw Failure("an order is not accepted");
}

void give_orders(Player& player, const Battle& scene, Stakes stakes) {
  const std::vector<MemberOrder> orders = plan_round(scene.fight(), stakes);
  const bool one_enemy = scene.fight().standing_enemies().size() == 1;
  for (const MemberOrder& given : orders) {
    if (!one_enemy || given.order.command != Command::kAttack) give(player, scene, given);
  }
  if (scene.phase() == Phase::kChooseMember) player.push("battle_eattack.png");
}

/// Keeps count of the party's HP, turn by turn.
class Wounds {
 public:
  explicit Wounds(const Fight& fight) : fight_(fight) {
    for (const Slot member : fight.fighters.party()) {
      last_seen_[member] = fight[member].now_hp;
      maximum_ += fight[member].max_hp;
    }
  }

  void watch(BattleResult& result) {
    int left = 0;
    for (Slot member = kLeader; is_member(member); ++member) {
      const int now = fight_[member].now_hp;
      result.damage_taken += std::max(0, std::exchange(last_seen_[member], now) - now) / maximum_;
      left += now;
    }
    result.lowest_hp = std::min(result.lowest_hp, left / maximum_);
  }

 private:
  const Fight& fight_;
  std::array<int, kFirstEnemy> last_seen_{};
  double maximum_ = 0;
};

}  // namespace

BattleResult fight_battle(Player& player) {
  const Battle& scene = player.scene_as<Battle>();
  const Stakes stakes = story_fight(player.store) ? Stakes::kBoss : Stakes::kOrdinary;
  BattleResult result;
  Wounds wounds(scene.fight());
  while (scene.phase() != Phase::kEnding) {
    if (++result.rounds > kMostRounds) throw Failure("the battle does not end");
    give_orders(player, scene, stakes);
    player.tap_until([&] {
      wounds.watch(result);
      return scene.phase() == Phase::kChooseMember || scene.phase() == Phase::kEnding;
    });
  }
  result.won = scene.fight().outcome() == Outcome::kWon;
  base::log_debug("fight on map {} with enemy {}: {} in {} rounds, taking {:.0f}%",
                  player.store.get(key::lastmap), scene.fight()[kFirstEnemy].species->number,
                  result.won ? "won" : "lost", result.rounds, 100 * result.damage_taken);
  player.tap_until([&] { return player.scene_id() != SceneId::kBattle; });
  return result;
}

}  // namespace drive

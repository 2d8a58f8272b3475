/*
 * Plays the running battle round by round through touches and measures how hard it was. Each round
 * is planned from the fight's state, turned into taps on members, commands and targets, and then
 * tapped through until members may choose again or the battle is ending. Meanwhile the party's HP
 * is sampled, and its losses go into the result as shares of the party's maximum. The battle has
 * to be the running scene when this begins.
 */
#include "drive/playthrough/battle_hands.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "base/log.h"
#include "battle/battle.h"
#include "battle/rules/actions.h"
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

// Round 200 is still played; the next one throws Failure before an order is given, so a stalemate
// cannot hang the run.
constexpr int kMostRounds = 200;

bool heals(const Remedy& remedy) {
  using enum Remedy::Restores;
  return remedy.restores == kHp || remedy.restores == kBoth || remedy.restores == kLife;
}

// Counts an order when it is given, whatever becomes of it in the round.
void count_heal(const Order& order, Heals& heals_given) {
  if (order.command == Command::kMagic && heals(Mahou_Syurui(order.spell).remedy)) {
    ++heals_given.spells;
  } else if (order.command == Command::kItem && heals(Dougu_Syurui(order.item).acts_as.remedy)) {
    ++heals_given.potions;
  }
}

// Opens the member's window by a tap, then chooses the command, the spell or item and the target.
// chooser() has to name the member after the first tap and be 0 after the last; otherwise a touch
// has gone astray, and Failure stops the run before later orders follow it.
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

void give_orders(Player& player, const Battle& scene, Stakes stakes, Heals& heals_given) {
  const std::vector<MemberOrder> orders = plan_round(scene.fight(), stakes);
  const bool one_enemy = scene.fight().standing_enemies().size() == 1;
  for (const MemberOrder& given : orders) {
    // Against a single enemy an attack gets no taps of its own. With one member healing and two
    // attacking, only the heal is given by hand, and the push below settles the rest.
    if (!one_enemy || given.order.command != Command::kAttack) give(player, scene, given);
    count_heal(given.order, heals_given);
  }
  // If each member has been given an order by hand, the phase has moved on and there is nothing
  // left to push.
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

  // Adds up losses only. With a party maximum of 200, a fall from 50 to 30 adds 0.1, healing to 60
  // adds nothing, and a fall to 40 adds another 0.1, so the total can pass 1. A loss and a heal
  // between two calls cancel out, which is why it runs at each check of the tapping.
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

/// The members' mean figures, with their equipment: what the enemies were up against.
std::string party_figures(const Fight& fight) {
  const std::vector<Slot> members = fight.fighters.party();
  double hp = 0;
  double attack = 0;
  double defence = 0;
  double speed = 0;
  for (const Slot member : members) {
    hp += fight[member].max_hp;
    attack += fight[member].at;
    defence += fight[member].df;
    speed += fight[member].sp;
  }
  const auto size = static_cast<double>(members.size());
  return fmt::format("party of {} with HP {:.0f}, attack {:.0f}, defence {:.0f}, speed {:.0f}",
                     members.size(), hp / size, attack / size, defence / size, speed / size);
}

}  // namespace

Heals& Heals::operator+=(const Heals& more) {
  potions += more.potions;
  spells += more.spells;
  nights += more.nights;
  return *this;
}

BattleResult fight_battle(Player& player) {
  const Battle& scene = player.scene_as<Battle>();
  const Stakes stakes = story_fight(player.store) ? Stakes::kBoss : Stakes::kOrdinary;
  BattleResult result;
  Wounds wounds(scene.fight());
  // An enemy's deadly attack (one in a hundred) passes the defence; its message names the enemy.
  const std::string deadly_attack = scene.fight().text("deadly_attack", "");
  while (scene.phase() != Phase::kEnding) {
    if (++result.rounds > kMostRounds) throw Failure("the battle does not end");
    give_orders(player, scene, stakes, result.heals);
    const double taken_before = result.damage_taken;
    bool deadly = false;
    player.tap_until([&] {
      wounds.watch(result);
      deadly = deadly || player.sees_text(deadly_attack);
      return scene.phase() == Phase::kChooseMember || scene.phase() == Phase::kEnding;
    });
    // The total runs on through the battle: 0.45 now and 0.30 before make 0.15 for this round.
    const double taken = result.damage_taken - taken_before;
    result.worst_round = std::max(result.worst_round, taken);
    if (!deadly) result.worst_plain_round = std::max(result.worst_plain_round, taken);
  }
  // The fight is read and logged before the last taps, because they end the scene that owns it.
  const Fight& fight = scene.fight();
  result.won = fight.outcome() == Outcome::kWon;
  base::log_debug(
      "fight on map {} with enemy {}: {} in {} rounds, taking {:.0f}% ({:.0f}% at most "
      "in a round, {:.0f}% without a deadly attack); {}",
      player.store.get(key::lastmap), fight[kFirstEnemy].species->number,
      result.won ? "won" : "lost", result.rounds, 100 * result.damage_taken,
      100 * result.worst_round, 100 * result.worst_plain_round, party_figures(fight));
  player.tap_until([&] { return player.scene_id() != SceneId::kBattle; });
  return result;
}

}  // namespace drive

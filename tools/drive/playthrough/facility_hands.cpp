/*
 * Decides whether a visit to an inn, church, shop or quest board is worthwhile, and carries it out
 * through the buttons. Both halves use the same rules for revivals, trade and quests, so what
 * attracts the party is also what it does there. Each deal is checked against the store
 * afterwards, and Failure is thrown if HP, gold or the quest's state is not as expected. The next
 * deal is chosen afresh from the changed store.
 */
#include "drive/playthrough/facility_hands.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/touch_spots.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/first_aid.h"
#include "drive/playthrough/shopper.h"
#include "drive/playthrough/wardrobe.h"
#include "explore/town/facility_overlays.h"
#include "facilities/rules/quests.h"
#include "facilities/rules/services.h"
#include "facilities/rules/trade.h"

namespace drive {
namespace {

using namespace tarnwick;

/// Below this, a night is worth its price.
constexpr Fitness kRested{.hp = 0.9, .mp = 0.85};

constexpr std::string_view kYes = "btn_yes.png";
constexpr std::string_view kNo = "btn_no.png";
constexpr std::string_view kBack = "btn_modoru.png";

// For a button that appears only after some talk. A plain push is used where the button should be
// showing already.
void read_on_and_push(Player& player, std::string_view picture) {
  player.tap_until([&] { return player.sees_button(picture); });
  player.push(picture);
}

void choose_member(Player& player, Character who) {
  player.push(fmt::format("sc_btn{}.png", number_of(who)));
}

// ---- The inn and the church ----

bool wants_night(const Store& store, int town) {
  // A night does nothing for the knocked out.
  return knocked_out(store).empty() && !is_fit(store, kRested) &&
         store.get(key::gold) >= inn_price(town);
}

void stay_the_night(Player& player) {
  read_on_and_push(player, kYes);
  player.tap_until([&] { return player.can_walk(); });
  if (!is_fit(player.store, kWhole)) throw Failure("the night has not healed the party");
}

// Passes over those who cost too much: with 100 gold and prices of 150 and 80, the second is
// chosen.
std::optional<Character> next_to_revive(const Store& store) {
  for (const Character who : knocked_out(store)) {
    if (revival_price(store, who) <= store.get(key::gold)) return who;
  }
  return std::nullopt;
}

void have_revived(Player& player) {
  while (const auto who = next_to_revive(player.store)) {
    read_on_and_push(player, "shop_heal.png");
    choose_member(player, *who);
    player.push(kYes);
    read_on_and_push(player, kYes);
    // Without this check a prayer that fails would have the same member chosen again.
    if (player.store.get(key::now_hp(*who)) == 0) throw Failure("the prayer has revived nobody");
  }
  player.push(kBack);
}

// ---- The shops ----

std::vector<int> goods_of(const Store& store, const TalkTarget& keeper) {
  // Any keeper but an arms shop's is taken for a tool shop's, so call this for shops only.
  const bool arms = Facility{keeper.conversation} == Facility::kArmsShop;
  return Item_Select(keeper.map, arms ? ShopKind::kArms : ShopKind::kTools,
                     store.get(key::story_flg), keeper.when.area.first());
}

/// A line of a shop's list is chosen by a second tap.
void choose_line(Player& player, const std::vector<int>& list, int item) {
  player.push_entry("item_btn.png", list, item);
  player.push("item_btn_pushed.png");
}

void sell_piece(Player& player, int item) {
  // The price has to be worked out before the sale changes the gold. The check below allows for
  // the purse's limit: with 9990 gold, a limit of 9999 and a price of 20, it expects 9999.
  const int expected = player.store.get(key::gold) + sale_price(item, 1);
  player.push("shop_sell.png");
  choose_line(player, bag_items(player.store), item);
  read_on_and_push(player, kYes);
  if (player.store.get(key::gold) != std::min(expected, player.store.get(key::max_gold))) {
    throw Failure(fmt::format("item {} was not sold at its price", item));
  }
}

void make_purchase(Player& player, const std::vector<int>& goods, const Purchase& purchase) {
  const int expected = player.store.get(key::gold) - purchase_price(purchase.item, purchase.count);
  player.push("shop_buy.png");
  choose_line(player, goods, purchase.item);
  if (is_stackable(purchase.item)) {
    // The button shows the present count, and a push raises it by one. For three pieces, no1.png
    // and then no2.png are pushed, and yes confirms the 3.
    for (int count = 1; count < purchase.count; ++count)
      player.push(fmt::format("no{}.png", count));
    player.push(kYes);
  }
  read_on_and_push(player, kYes);
  if (purchase.wearer != Character::kNone) {
    player.push(kYes);
    choose_member(player, purchase.wearer);
  }
  if (player.store.get(key::gold) != expected) {
    throw Failure(fmt::format("item {} was not bought at its price", purchase.item));
  }
}

// Makes one deal at a time and sells before it buys, so that the gold and the room gained count
// for the purchases. It ends when there is nothing left to sell or buy, or when the bag is full
// after a deal.
void trade(Player& player, const TalkTarget& keeper) {
  const std::vector<int> goods = goods_of(player.store, keeper);
  // Only waits for the menu, since the first push may be for selling, buying or going back.
  player.tap_until([&] { return player.sees_button("shop_buy.png"); });
  while (true) {
    if (const std::vector<int> pieces = cast_offs(player.store); !pieces.empty()) {
      sell_piece(player, pieces.front());
    } else if (const auto purchase = next_purchase(player.store, goods, keeper.map)) {
      make_purchase(player, goods, *purchase);
    } else {
      return player.push(kBack);
    }
    // With a full bag the keeper takes no yes for "anything else?".
    if (item_max_check(player.store)) return read_on_and_push(player, kNo);
    read_on_and_push(player, kYes);
  }
}

// ---- The quest board ----

/// The quest's place on the town's board, from 1.
std::optional<int> next_to_report(const Store& store, int town) {
  if (item_max_check(store)) return std::nullopt;
  // Quests passed over still take up a place: if the first is not achieved and the second can be
  // paid, the result is 2.
  for (int place = 1; const Quest& quest : QueSet(town)) {
    // A reward that does not go into the bag needs no room.
    const bool has_room = !goes_in_bag(quest.item) || bag_has_room(store, quest.item);
    if (has_room && quest_state(store, quest) == QuestState::kAchieved) return place;
    ++place;
  }
  return std::nullopt;
}

void report_quests(Player& player, int town) {
  read_on_and_push(player, kYes);
  while (const auto place = next_to_report(player.store, town)) {
    player.push("quest_btn.png", *place);
    player.push("quest_houkoku.png");
    player.tap_until([&] { return player.sees_button(kBack); });
    // A paid quest is no longer achieved, so the same place coming up again means that nothing has
    // happened, and the loop would go on for ever.
    if (next_to_report(player.store, town) == place) throw Failure("the quest was not paid");
  }
  player.push(kBack);
  player.push(kNo);
}

}  // namespace

// Answers for any talk target; one that keeps no facility has no business. Gold and room in the
// bag are taken into account, so the party is not sent where it could do nothing.
bool has_business_at(const Store& store, const TalkTarget& keeper) {
  switch (Facility{keeper.conversation}) {
    case Facility::kInn:
      return wants_night(store, keeper.map);
    case Facility::kChurch:
      return next_to_revive(store).has_value();
    case Facility::kArmsShop:
    case Facility::kToolShop:
      return next_purchase(store, goods_of(store, keeper), keeper.map) || !cast_offs(store).empty();
    case Facility::kQuestBoard:
      return next_to_report(store, keeper.map).has_value();
    default:
      return false;
  }
}

void do_business(Player& player, const TalkTarget& keeper) {
  switch (Facility{keeper.conversation}) {
    case Facility::kInn:
      stay_the_night(player);
      break;
    case Facility::kChurch:
      have_revived(player);
      break;
    case Facility::kArmsShop:
    case Facility::kToolShop:
      trade(player, keeper);
      break;
    case Facility::kQuestBoard:
      report_quests(player, keeper.map);
      break;
    default:
      // No facility has been opened, so there is no visit to wait for or to end.
      return;
  }
  player.tap_until([&] { return player.can_walk(); });
  // A visit that its back button closed leaves open the talk that began it, until a tap ends it.
  player.tap(kFreeSpot);
}

}  // namespace drive

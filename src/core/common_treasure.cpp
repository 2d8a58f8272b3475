// Common: handing over items, money and coupons, and the battles that chests hide.
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "core/bag.h"
#include "core/common.h"
#include "core/departure.h"
#include "core/game.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/sounds.h"

namespace tarnwick {
namespace {

// Enemies take the combatant slots from 5 on, so indexes 0 to 2 of a `SetBattle` become slots 5, 6
// and 7.
constexpr int kFirstEnemySlot = 5;
constexpr int kStepsPerEncounter = 50;
constexpr std::array kWithdrawnCoupons = {6, 12};

std::string got_message(const Store& store, int item) {
  const std::string& name = find_item(item).name.in(store);
  return in_language(store, "got the “" + name + "“!", name + "を手に入れた！");
}

std::string no_room_message(const Store& store, int item) {
  const std::string& name = find_item(item).name.in(store);
  return in_language(store, "You can not have " + name + " more.",
                     "持ち物がいっぱいで  \n" + name + "を入手できなかった。");
}

// The flush here also writes out what the hand-over changed before it, so callers make this call
// after their changes to the bag or the money.
void report_hand_over(Store& store, bool handed_over) {
  store.set(key::takara_check, handed_over);
  store.flush();
}

void set_return_point(Store& store, MapPoint position, int frame_code) {
  store.set(key::battle_flg, 1);
  store.set(key::bposx, position.x);
  store.set(key::bposy, position.y);
  store.set(key::bmove, frame_code);
}

// `key::nose` mutes a single hand-over: it is cleared here whether or not it was set, so it must
// be set again before each one that should be silent. The clearing is written out by the flush in
// `report_hand_over`, which both callers run next.
void play_chest_sound(Game& game) {
  if (!game.store.get(key::nose)) Common(game).se_select(sound::kChest);
  game.store.set(key::nose, false);
}

}  // namespace

std::string Common::takarabako(int item) const {
  Store& store = game_.store;
  // The one answer decides the sound, the flag and the message, so the three cannot disagree. A
  // refused item makes no sound and leaves `key::nose` as it is.
  const bool added = add_to_bag(store, item);
  if (added) play_chest_sound(game_);
  report_hand_over(store, added);
  return added ? got_message(store, item) : no_room_message(store, item);
}

std::string Common::takarabako2(int amount) const {
  Store& store = game_.store;
  // Calls `se_select` directly, so `key::nose` does not mute money.
  se_select(sound::kChest);
  add_gold(store, amount);
  report_hand_over(store, true);
  game_.hud.call(&HudHooks::Set_Gold);
  return in_language(store, fmt::format("Gained {} Money!", amount),
                     full_width_digits(std::to_string(amount)) + "リルを手に入れた！");
}

std::string Common::takarabako3(int item) const {
  // Reports success without touching the bag; storing the item itself is not done here.
  Store& store = game_.store;
  report_hand_over(store, true);
  const std::string kind = item_kind(item) == ItemKind::kKeyItem
                               ? in_language(store, "", "だいじなもの　")
                               : in_language(store, "Quest Item. ", "クエストアイテム　");
  return kind + got_message(store, item);
}

std::string Common::give_unique(int item) const {
  // The message is the same whether the item found room or stays owed.
  add_or_owe(game_.store, item);
  play_chest_sound(game_);
  report_hand_over(game_.store, false);
  return got_message(game_.store, item);
}

void Common::takara_enemy_deta(const SetBattle& battle) const {
  Store& store = game_.store;
  // All three places are written each time, so a 0 overwrites what an earlier fight left. Enemies
  // {12, 0, 0} put 12 into slot 5 and empty slots 6 and 7.
  for (int index = 0; index < std::ssize(battle.enemies); ++index) {
    store.set(key::eno(kFirstEnemySlot + index), battle.enemies.at(index));
    store.set(key::egr(1 + index), battle.lettered.at(index));
  }
  store.set(key::enemy_cnt, battle.enemy_count);
  store.set(key::event_battle, 0);
  store.set(key::takara_battle, battle.kind);
  store.set(key::start_pos, battle.return_entry);
  set_return_point(store, battle.return_point, battle.return_frame);
  store.flush();
  game_.router.go(SceneId::kBattle, kBattleFade);
}

bool Common::battle_check(MapPoint position, int frame_code) const {
  // The draw runs from 0 to 49 and only 49 gets past this line, which makes one step in 50. The
  // other steps leave the store untouched.
  if (game_.random.below(kStepsPerEncounter) < kStepsPerEncounter - 1) return false;
  set_return_point(game_.store, position, frame_code);
  game_.store.flush();
  return true;
}

bool Common::item_max_check() const { return bag_is_full(game_.store); }

bool Common::stock_max_check(int item) const { return stack_is_full(game_.store, item); }

void Common::com_item_delete(int place) const {
  remove_bag_place(game_.store, place);
  game_.store.flush();
}

void Common::item_add_hokan_check(int item) const {
  add_or_store(game_.store, item);
  game_.store.flush();
}

int Common::Item_Icon_Select(int item) {
  // Relies on the order of `ItemKind`: every kind after `kAbility` is cut down to it and shares
  // its icon.
  return static_cast<int>(std::min(item_kind(item), ItemKind::kAbility));
}

void Common::CouponNGCheck() const {
  Store& store = game_.store;
  // Reads the position anew on each call, so the loop sees its own steps. If positions 3, 4 and 5
  // hold coupons 6, 12 and 9, it moves from 3 to 5 and stops.
  const auto current = [&] { return store.get(key::coupon_no(store.get(key::now_coupon))); };
  while (std::ranges::count(kWithdrawnCoupons, current()) > 0) store.add(key::now_coupon, 1);
  store.flush();
}

void Common::CouponShuffle(int first) const {
  Store& store = game_.store;
  // A negative count becomes 0, since it could not serve as the size of the vector.
  const int count = std::max(store.get(key::max_coupon), 0);
  std::vector<int> undrawn(count);
  std::iota(undrawn.begin(), undrawn.end(), 1);
  for (int position = 1; position <= count; ++position) {
    // Positions before `first` keep their coupon, which still leaves the pool below. With four
    // coupons, `first` = 3 and coupons 4 and 1 in front, positions 3 and 4 share out 2 and 3. Each
    // position removes at most one number, so the pool is not empty when a draw is due.
    if (position >= first) {
      const int drawn = undrawn.at(game_.random.below(static_cast<int>(undrawn.size())));
      store.set(key::coupon_no(position), drawn);
    }
    std::erase(undrawn, store.get(key::coupon_no(position)));
  }
  store.flush();
}

}  // namespace tarnwick

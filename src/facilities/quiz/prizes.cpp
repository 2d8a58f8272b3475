#include "facilities/quiz/prizes.h"

#include <algorithm>

#include "core/bag.h"
#include "core/common.h"
#include "core/game.h"
#include "core/keys.h"

namespace tarnwick::quiz {
namespace {

constexpr int kPrizeMoney = 1000;
constexpr int kSilverRobe = 209;
constexpr int kWaterOfPower = 21;
constexpr int kWaterCount = 5;

/// Unlike a chest, this prize tops up a stack even in a full bag, with as many as the stack takes.
bool has_room_for_water(const Store& store) {
  return bag_place_of(store, kWaterOfPower) ? !stock_max_check(store, kWaterOfPower)
                                            : !item_max_check(store);
}

void give_water(Store& store) {
  if (!bag_place_of(store, kWaterOfPower)) {
    add_to_bag(store, kWaterOfPower, kWaterCount);
    return;
  }
  const Key<int> stock = key::stock_item(kWaterOfPower);
  store.set(stock, std::min(store.get(stock) + kWaterCount, store.get(key::max_stock_item)));
}

}  // namespace

bool award_prize(Game& game, int level) {
  Store& store = game.store;
  if (store.get(key::quiz_lv(level)) == 1) return true;
  if (level == 2 && !bag_has_room(store, kSilverRobe)) return false;
  if (level == 3 && !has_room_for_water(store)) return false;

  // Marked first, so that the hand-over's own flush stores the mark together with the prize.
  store.set(key::quiz_lv(level), 1);
  if (level == 1) Common(game).takarabako2(kPrizeMoney);
  if (level == 2) Common(game).takarabako(kSilverRobe);
  if (level == 3) give_water(store);
  store.flush();
  return true;
}

}  // namespace tarnwick::quiz

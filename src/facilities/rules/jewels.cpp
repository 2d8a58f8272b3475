/*
 * Records visits to spots and finds the shrine reward that matters next. Each first visit raises
 * gps_point by one, and that total is compared with the jewels each reward asks for.
 */
#include "facilities/rules/jewels.h"

#include <algorithm>
#include <cmath>

#include "base/table.h"
#include "core/keys.h"

namespace tarnwick {

bool is_fix(Coordinates position) {
  constexpr double kPole = 90;
  constexpr double kDateLine = 180;
  // Written so that a value which is no number fails.
  return position.latitude != 0 && std::abs(position.latitude) <= kPole &&
         std::abs(position.longitude) <= kDateLine;
}

bool is_visited(const Store& store, int spot) { return store.get(key::gpsget(spot)) != 0; }

bool visit_spot(Store& store, int spot) {
  if (is_visited(store, spot)) return false;
  store.set(key::gpsget(spot), 1);
  store.add(key::gps_point, 1);
  return true;
}

const std::vector<ShrineReward>& shrine_rewards() {
  static const auto table =
      base::read_table("facilities/shrine_rewards.tsv", [number = 0](const base::Row& row) mutable {
        // The number is the row's position, and gps_item_get is keyed by it, so inserting or
        // moving a row would shift marks already stored.
        return ShrineReward{.line = row.line(),
                            .number = ++number,
                            .jewels = row.integer("jewels"),
                            .item = row.integer("item"),
                            .holds = row.integer_or("holds", 0),
                            .pieces = row.integer_or("pieces", 0)};
      });
  return table;
}

const ShrineReward* item_get_check(const Store& store) {
  const auto is_settled = [&](const ShrineReward& reward) {
    return is_earned(store, reward) && store.get(key::gps_item_get(reward.number));
  };
  if (is_settled(shrine_rewards().back())) return nullptr;
  // The last reward is not settled here, so the search must find one. With 12 jewels, rewards at
  // 5, 10 and 15 and only the first marked, it answers the second.
  return &*std::ranges::find_if_not(shrine_rewards(), is_settled);
}

bool is_earned(const Store& store, const ShrineReward& reward) {
  return store.get(key::gps_point) >= reward.jewels;
}

}  // namespace tarnwick

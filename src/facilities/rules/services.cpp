/*
 * Works out what inns and revivals cost. Inn prices come from a table read once, a revival's price
 * from the member's level.
 */
#include "facilities/rules/services.h"

#include "base/number_set.h"
#include "base/table.h"
#include "core/keys.h"
#include "core/party.h"

namespace tarnwick {
namespace {

constexpr int kRevivalPricePerLevel = 10;

struct InnPrice {
  base::NumberSet towns;
  int price = 0;
};

}  // namespace

int inn_price(int town) {
  static const auto prices = base::read_table("facilities/inns.tsv", [](const base::Row& row) {
    return InnPrice{{row.cell("towns"), row.line()}, row.integer("price")};
  });
  for (const InnPrice& inn : prices) {
    // The first row that holds the town wins, so a row for all towns placed higher up would hide
    // those below it.
    if (inn.towns.contains(town)) return inn.price;
  }
  throw base::DataError("facilities/inns.tsv: the last row must be for all towns");
}

int revival_price(const Store& store, Character who) {
  return store.get(key::lv(who)) * kRevivalPricePerLevel;
}

void revive(Store& store, Character who) {
  // The price goes in as a negative amount: a member at level 12 pays 120.
  add_gold(store, -revival_price(store, who));
  make_whole(store, who);
}

}  // namespace tarnwick

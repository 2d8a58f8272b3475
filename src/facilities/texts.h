// What the keepers of the facilities say.
#pragma once

#include <fmt/core.h>

#include "core/text_table.h"

namespace tarnwick {

/// Their lines in the catalogue, by number.
enum class KeeperLine {
  kInnGreeting = 400,
  kSeeYouLater = 401,
  kNotEnoughMoney = 402,
  kRestWell = 403,
  kArmsGreeting = 404,
  kToolsGreeting = 405,
  kChurchGreeting = 408,
  kGuildGreeting = 436,
  kWonderfulJob = 437,
  kHereIsTheReward = 438,
  kGoodMorning = 439,
  kWearItNow = 443,
  kThankYou = 447,
  kCannotCarry = 448,
  kAnythingElse = 449,
  kSortYourBag = 450,
  kMayILocate = 451,
  kJewelReceived = 452,
  kChooseSpot = 453,
  kComeAgain = 454,
  kAnyOtherWish = 460,
  kPrayer = 462,
  kWhomToHeal = 465,
  kAlive = 470,
  kHowManyToBuy = 487,
  kHowManyToSell = 488,
  kNotThatMany = 489,
};

[[nodiscard]] inline const std::string& keeper_line(const Store& store, KeeperLine line) {
  return catalogue_text(static_cast<int>(line)).in(store);
}

/// The texts that quote a name or a number.
[[nodiscard]] inline const TextTable& facility_texts() {
  static const TextTable table("facilities/texts.tsv");
  return table;
}

/// One of those in the current language, with `values` in place of its {}s.
template <typename... Values>
[[nodiscard]] std::string facility_text(const Store& store, std::string_view id,
                                        const Values&... values) {
  return fmt::format(fmt::runtime(facility_texts().at(id).in(store)), values...);
}

}  // namespace tarnwick

/*
 * Checks the tables behind shops, inns, quest boards and the shrine, and the pictures and sounds
 * that these show and play. Most checks walk one table row by row and report the row at fault.
 * check_counters goes the other way, from the town conversations that open a facility to the
 * tables that must supply it. The checks share no state but the report.
 */
#include "bake/checks/facilities.h"

#include <algorithm>

#include "bake/checks/assets.h"
#include "bake/checks/places.h"
#include "core/items.h"
#include "core/spots.h"
#include "explore/script/rehearsal.h"
#include "explore/town/facility_overlays.h"
#include "facilities/rules/jewels.h"
#include "facilities/rules/quests.h"
#include "facilities/rules/services.h"
#include "facilities/rules/trade.h"
#include "facilities/shrine/gps_layer.h"
#include "facilities/texts.h"

namespace bake {
namespace {

using namespace tarnwick;

// Stands as the place in a report where no table row asks for the file.
constexpr std::string_view kAsker = "the facilities";

// A number counts as an item when its record has a Japanese name.
bool is_item(int item) { return !find_item(item).name.japanese.empty(); }

void check_goods(Report& report) {
  for (const Shelf& shelf : shelves()) {
    for (const int item : shelf.items) {
      const Item& record = find_item(item);
      // A price is demanded first, so the comparison below always has a positive buying price. An
      // item on two shelves is reported for both.
      if (!goes_in_bag(item) || record.buy <= 0) {
        report.problem("{}: item {} has no price or cannot be carried", shelf.line.place(), item);
      } else if (record.sell > record.buy) {
        report.problem("{}: item {} sells for more than it costs", shelf.line.place(), item);
      }
    }
  }
}

/// Every counter in a town has something to offer, and every quest has a counter.
void check_counters(Report& report) {
  // Starts with all quests and strikes out those of each town where a board is found; what is left
  // has no counter.
  std::vector<Quest> unlisted = all_quests();
  for (const script::Opening& opening : script::openings(MapKind::kTown)) {
    const Situation& now = opening.situation;
    // A facility is opened by the conversation of its own number. Conversations that match none of
    // the branches are passed over.
    const auto facility = static_cast<Facility>(opening.conversation);
    if (facility == Facility::kQuestBoard) {
      std::erase_if(unlisted, [&](const Quest& quest) { return quest.town == now.map; });
    } else if (facility == Facility::kInn) {
      if (inn_price(now.map) <= 0) report.problem("{}: the inn is free", opening.line.place());
    } else if (facility == Facility::kArmsShop || facility == Facility::kToolShop) {
      const ShopKind kind = facility == Facility::kArmsShop ? ShopKind::kArms : ShopKind::kTools;
      // A shelf serves the shop only if town, kind and area all agree; one such shelf is enough.
      const auto stocks_it = [&](const Shelf& shelf) {
        return shelf.towns.contains(now.map) && shelf.kind == kind &&
               shelf.areas.contains(now.area);
      };
      if (std::ranges::none_of(shelves(), stocks_it)) {
        report.problem("{}: goods.tsv has nothing for this shop", opening.line.place());
      }
    }
  }
  for (const Quest& quest : unlisted) {
    report.problem("{}: town {} has no quest board", quest.line.place(), quest.town);
  }
}

void check_quests(Report& report) {
  int number = 0;
  for (const Quest& quest : all_quests()) {
    // The count goes up with each row, whether it matched or not. Rows 1, 2, 4, 5 are therefore
    // reported at both 4 and 5, since 3 and 4 were due there.
    if (quest.number != ++number || number > kQuestCount) {
      report.problem("{}: quests count from 1 to {}", quest.line.place(), kQuestCount);
    }
    // Item 0 means that the quest pays money, which must then be above 0. With an item, money must
    // be exactly 0: item 0 with money 500 passes, a real item with money 500 is reported.
    if (quest.item == 0 ? quest.money <= 0 : !is_item(quest.item) || quest.money != 0) {
      report.problem("{}: a quest pays either an item or money", quest.line.place());
    }
  }
}

void check_rewards(Report& report) {
  int jewels = 0;
  for (const ShrineReward& reward : shrine_rewards()) {
    const std::string place = reward.line.place();
    if (reward.number > kShrineRewardCount) report.problem("{}: no save would hold it", place);
    // The exchange hands back the previous row's jewels and stores this row's, so the second test
    // already sees the new number. Rows of 3, 5, 5 are reported at the last, as 5 is not above 5.
    // The first row is compared with 0 and so needs at least 1.
    if (reward.jewels <= std::exchange(jewels, reward.jewels) || jewels > kSpotCount) {
      report.problem("{}: the jewels must rise, up to {}", place, kSpotCount);
    }
    // Only `holds` may be 0, which leaves it out of the check; the reward's item must exist.
    if (!is_item(reward.item) || (reward.holds != 0 && !is_item(reward.holds))) {
      report.problem("{}: there is no such item", place);
    }
  }
}

/// No position may count for two spots.
void check_spot_positions(Report& report) {
  const Settings defaults;
  for (int spot = 1; spot <= kSpotCount; ++spot) {
    const Coordinates here = spot_position(defaults, spot);
    // Looks only at lower numbers, so each pair is compared once: spot 3 against 0, 1 and 2.
    // Position 0 takes part as well, though the spots count from 1.
    for (int other = 0; other < spot; ++other) {
      const Coordinates there = spot_position(defaults, other);
      // If the point halfway is near one spot, the two reach into each other. Were the reach 100
      // metres, spots 150 metres apart would have their middle 75 metres from each and be
      // reported.
      const Coordinates between{(here.latitude + there.latitude) / 2,
                                (here.longitude + there.longitude) / 2};
      if (is_near(between, here)) {
        report.problem("{}: spots {} and {} overlap",
                       row_place("core/spot_positions.tsv", "spot", spot), other, spot);
      }
    }
  }
}

void check_texts(Report& report) {
  for (const auto& [id, text] : facility_texts().rows()) {
    // Compares only how many braces open in each language, so a value quoted in one and forgotten
    // in the other is found, whatever the order of the words.
    if (std::ranges::count(text.english, '{') != std::ranges::count(text.japanese, '{')) {
      report.problem("{}: \"{}\" must quote the same in both languages",
                     row_place("facilities/texts.tsv", "id", id), id);
    }
  }
}

void check_assets(const Folders& folders, Report& report) {
  const auto picture = [&](const std::string& name) {
    require_picture(name, kAsker, folders, report);
  };
  const auto button = [&](std::string_view name) {
    picture(fmt::format("{}.png", name));
    picture(fmt::format("{}_pushed.png", name));
  };
  for (const char* name : {"shop_heal", "shop_buy", "shop_sell", "quest_btn", "quest_houkoku",
                           "gps_using", "gps_exchange", "gps_itemlist", "gps_map", "btn_gps"}) {
    button(name);
  }
  for (const char* name : {"obi_yado",           "obi_church",       "obi_buki",
                           "obi_dougu",          "obi_quest",        "obi_gps",
                           "shop_back3",         "shop_count",       "shop_notice",
                           "shop_tab11",         "shop_tab12",       "shop_tab_pushed11",
                           "shop_tab_pushed12",  "shop_tab_back",    "quest_end",
                           "quest_ready",        "gps_stars",        "gps_foot",
                           "gps_sumi",           "gps_jewel",        "gps_ng",
                           "gps_ng_eng",         "shop_char_window", "shop_char_window_pu",
                           "shop_char_window_ng"}) {
    picture(fmt::format("{}.png", name));
  }
  // Each spot has five pictures of its own, its button counting as two, so a higher kSpotCount
  // calls for new files here.
  for (int spot = 1; spot <= kSpotCount; ++spot) {
    button(fmt::format("gps_point{}", spot));
    picture(fmt::format("gps_pointe{}.png", spot));
    picture(fmt::format("gps_spot_title{}.png", spot));
    picture(fmt::format("gps_setu{}.jpg", spot));
  }
  // The frames of the circle are shown in turn, so besides existing they must all share one size.
  std::vector<std::string> circle;
  for (const engine::Frame& frame : circle_frames()) {
    picture(frame.picture);
    circle.push_back(frame.picture);
  }
  require_one_size(circle, kAsker, folders, report);
  for (const char* name : {"buysell", "mjin", "rare", "sosei", "yado"}) {
    require_sound(fmt::format("se_{}.mp3", name), kAsker, folders, report);
  }
}

}  // namespace

void check_facilities(const Folders& folders, Report& report) {
  check_goods(report);
  check_counters(report);
  check_quests(report);
  check_rewards(report);
  check_spot_positions(report);
  check_texts(report);
  check_assets(folders, report);
}

}  // namespace bake

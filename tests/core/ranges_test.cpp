// The ranges of the keys hold every value that the game itself writes, and no more than its
// tables allow.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "bake/checks/walked_maps.h"
#include "bake/folders.h"
#include "base/table.h"
#include "core/keys.h"
#include "core/slot_keys.h"
#include "core/stats.h"
#include "drive/playthrough/playthrough.h"

namespace tarnwick {
namespace {

/// "name = value" for each saved key, in its slot copies too, that holds a number outside its
/// range.
std::vector<std::string> out_of_range(const StoreValues& store) {
  std::vector<std::string> faults;
  for (const SavedKey& live : saved::all()) {
    // Slots count from 1. Each copy is looked up under its own name and held against its own
    // range.
    std::vector<SavedKey> copies = {live};
    for (int slot = 1; slot <= kSaveSlots; ++slot) copies.push_back(slot_copy(live, slot));
    for (const SavedKey& key : copies) {
      std::visit(
          [&]<typename T>(const Key<T>& typed) {
            // Looks in the raw values, not through a typed read, so that a stored number is seen
            // as it stands.
            const auto found = store.find(typed.name());
            if constexpr (Numeric<T>) {
              // A key that was never stored is no fault.
              if (found == store.end()) return;
              const double value = std::visit(
                  []<typename S>(const S& stored) {
                    // A value of another kind under a numeric key, such as a text, becomes -1e300.
                    // That is below the lowest float, so it is reported instead of being passed
                    // over.
                    if constexpr (std::is_arithmetic_v<S>) return static_cast<double>(stored);
                    return -1e300;
                  },
                  found->second);
              if (!typed.range().contains(value)) {
                faults.push_back(fmt::format("{} = {}", typed.name(), value));
              }
            }
          },
          key);
    }
  }
  return faults;
}

TEST(KeyRanges, HoldEverythingThatAPlayThroughSaves) {
  // Counts the calls of on_stage. Without the exact 96 at the end, a run that stopped early or
  // never saved would pass with nothing checked.
  int stages = 0;
  drive::Tally tally;
  drive::play_through({.seed = 5,
                       .temper = drive::Temper::kHasty,
                       .on_stage =
                           [&](const drive::StageSave& save) {
                             ++stages;
                             EXPECT_THAT(out_of_range(save.store), testing::IsEmpty())
                                 << "story " << save.story;
                           }},
                      tally);
  EXPECT_EQ(tally.failed, 0);
  EXPECT_EQ(stages, 96);
}

TEST(KeyRanges, HoldTheStrongestCharacterThatTheTablesMake) {
  // The highest base values, every boosting ability, and in each slot the piece that adds most.
  Store store;
  const Character who = Character::kPino;
  for (const auto& base :
       {key::pw(who), key::mi(who), key::old_sp(who), key::old_hp(who), key::old_mp(who)}) {
    store.set(base, key::kMostBase);
  }
  const int boosts[] = {11, 2, 8, 16, 5, 13};
  for (int place = 1; place <= kAbilityPlaces; ++place) {
    store.set(key::pc_abi(who, place), boosts[place - 1]);
  }
  // Fills the slots one after another and leaves the best piece for `stat` on before trying the
  // next. Slots not reached yet still wear what the previous stat chose, but each is chosen afresh
  // before the final reading.
  const auto strongest = [&](const Key<int>& stat) {
    for (const EquipSlot slot : kEquipSlots) {
      int best = 0;
      int best_item = 0;
      for (const base::Row& row : base::Table("core/equipment.tsv")) {
        const int item = row.integer("item");
        // The hundreds of an item number give its slot: 301 / 100 - 1 is 2.
        if ((item / 100) - 1 != static_cast<int>(slot)) continue;
        store.set(key::worn(who, slot), item);
        // Putting a piece on changes just the worn key, so the stats must be worked out again
        // before each comparison. On a tie the earlier row stays.
        Soubi_St_Set3(store, who);
        if (store.get(stat) > best) best = store.get(stat), best_item = item;
      }
      store.set(key::worn(who, slot), best_item);
    }
    Soubi_St_Set3(store, who);
    // Read as stored, past the range if it were too small.
    return std::get<int>(*store.find(stat.name()));
  };
  EXPECT_EQ(strongest(key::at(who)), key::kMostAttack);
  EXPECT_EQ(strongest(key::df(who)), key::kMostDefence);
  EXPECT_EQ(strongest(key::sp(who)), key::kMostSpeed);
  // Boosts and pieces must not lift max_hp past the ceiling of a base value, which old_hp has
  // already reached here.
  EXPECT_EQ(strongest(key::max_hp(who)), key::kMostBase);
}

/// The highest number in a column of a table, among the rows that `counts` keeps.
int highest(
    std::string_view table, std::string_view column,
    bool (*counts)(int) = [](int) { return true; }) {
  // `counts` is given the number in the column itself. If it keeps no row, the result is 0.
  int most = 0;
  for (const base::Row& row : base::Table(table)) {
    if (counts(row.integer(column))) most = std::max(most, row.integer(column));
  }
  return most;
}

TEST(KeyRanges, NameEveryRowOfTheTables) {
  constexpr int kFirstEnemyAction = 201;
  // Towns, dungeons and the field have tables of their own but share one key, so the highest
  // number of the three counts.
  const auto of_maps = [](std::string_view column) {
    return std::max({highest("towns/entries.tsv", column), highest("dungeons/entries.tsv", column),
                     highest("field/entries.tsv", column)});
  };
  const std::tuple<const char*, int, int> named[] = {
      {"items", highest("core/items.tsv", "item"), key::pc_item(1).range().highest},
      {"enemies", highest("battle/enemies.tsv", "number"), key::eno(5).range().highest},
      {"spells",
       highest("core/spells.tsv", "spell", [](int spell) { return spell < kFirstEnemyAction; }),
       key::pc_mahou(Character::kPino, 1).range().highest},
      {"maps", of_maps("map"), key::lastmap.range().highest},
      {"sub-maps", of_maps("area"), key::kai.range().highest},
  };
  // Equality, not a bound: a range wider than its table fails as well as one that is too narrow.
  // When a table gets a new highest number, the range has to follow.
  for (const auto& [what, last, range_end] : named) EXPECT_EQ(last, range_end) << what;
  for (const EquipSlot slot : kEquipSlots) {
    const auto kind = static_cast<int>(slot);
    int last = 0;
    for (const base::Row& row : base::Table("core/equipment.tsv")) {
      if (row.integer("item") / 100 - 1 == kind) last = std::max(last, row.integer("item"));
    }
    EXPECT_EQ(last, key::worn(Character::kPino, slot).range().highest) << kind;
  }
}

TEST(KeyRanges, HoldEveryPlaceOnEveryMap) {
  const bake::WalkedMaps world = bake::WalkedMaps::load(bake::Folders::of_this_build());
  // An empty world would let the loop pass without checking a single map.
  ASSERT_FALSE(world.maps.empty());
  for (const auto& [name, map] : world.maps) {
    const auto box = map.open.box();
    // The longer side counts, as one limit serves both directions. Unlike the table ranges, this
    // one may be larger than needed.
    EXPECT_LE(std::max(box.width(), box.height()), key::kLargestMapTiles) << name;
  }
}

}  // namespace
}  // namespace tarnwick

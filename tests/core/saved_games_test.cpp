/*
 * Checks how a game gets into a save slot, a store file and a backup document, and how it comes
 * back. Most tests fill a store with made-up values, save, then compare the values of the saved
 * keys before and after a load, a restart or a restore. The failure tests take a snapshot first
 * and demand that a refused save or document leaves the old slots as they were. The last test
 * plays on from restored games with the real router, because a document can be accepted and still
 * hold unusual values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "base/files.h"
#include "core/backup_document.h"
#include "core/bag.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/save_slots.h"
#include "core/spells.h"
#include "drive/player.h"
#include "drive/playthrough/menu_hands.h"
#include "support/disk_faults.h"
#include "support/mutations.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using enum Character;

// tm_year counts from 1900 and tm_mon from 0, so this is 2021/01/03 09:05, as the slot summary
// below shows it.
constexpr std::tm kSaveTime{.tm_min = 5, .tm_hour = 9, .tm_mday = 3, .tm_mon = 0, .tm_year = 121};

/// Gives every saved key a small value in its range that is not 0 and, where the range has room,
/// differs from its neighbours'.
void scramble(Store& store, int seed) {
  for (const SavedKey& key : saved::all()) {
    std::visit(
        [&]<typename T>(const Key<T>& typed) {
          // The numbers run from 1 to kMaxPartySize and then start over: seed 0 gives 1, 2, 3 and
          // so on, seed 1 begins at 2. Stores scrambled with neighbouring seeds therefore differ,
          // which lets a test tell one slot's game from another's.
          const int small = 1 + seed++ % kMaxPartySize;
          if constexpr (Numeric<T>) {
            store.set(typed, typed.range().clamped(small));
          } else {
            store.set(typed, small);
          }
        },
        key);
  }
}

/// Knows every entry, for documents whose positions `scramble` made up.
struct EveryEntry final : Router {
  void go(SceneId /*scene*/, engine::Fade /*fade*/) override {}
  [[nodiscard]] bool has_entry(MapKind /*kind*/, int /*entry*/) const override { return true; }
  [[nodiscard]] std::optional<PlaceFault> saved_place_fault(const Store& /*store*/,
                                                            int /*slot*/) const override {
    return std::nullopt;
  }
};

// The values stand in the order of saved::all(), so two results can be compared place by place.
// Slot copies are left out.
std::vector<StoreValue> live_game(const Store& store) {
  std::vector<StoreValue> values;
  for (const SavedKey& key : saved::all()) values.push_back(value_of(store, key));
  return values;
}

TEST(NewGame, ResetsTheGameAndLeavesTheInstallation) {
  Store store;
  scramble(store, 0);
  // Any slot number here would make start_new_game carry a game over from that slot, as in the
  // next test.
  store.set(key::newgameplus, 0);
  store.set(key::data_load, true);
  store.set(key::gps_load, true);
  store.set(key::gps_point, 7);
  store.set(key::bgm_volume, 8);
  start_new_game(store);

  Store pristine;
  start_new_game(pristine);
  // start_new_game does not touch these keys, so the scrambled values are copied into the pristine
  // store before the two are compared. A key that a new game begins or stops resetting has to be
  // moved out of or into this list.
  const SavedKeys left_alone = joined({{key::posx, key::posy},
                                       saved::character_sheet(character(6)),
                                       saved::character_sheet(character(7))});
  for (const SavedKey& key : left_alone) pristine.set_value(name_of(key), value_of(store, key));
  for (const SavedKey& key : saved::all()) {
    EXPECT_EQ(value_of(store, key), value_of(pristine, key)) << name_of(key);
  }
  EXPECT_FALSE(store.get(key::gps_item_get(8)));
  EXPECT_FALSE(store.get(key::data_load) || store.get(key::gps_load));
  EXPECT_EQ(store.get(key::gps_point), 7);
  EXPECT_EQ(store.get(key::bgm_volume), 5);
  EXPECT_EQ(store.get(key::gold), 50);
  EXPECT_EQ(store.get(key::old_hp(kKaito)), 147);
  EXPECT_EQ(store.get(key::now_hp(kKaito)), 157);
  EXPECT_THAT(known_spells(store, kKaito), ElementsAre(39, 8, 2, 40, 61, 9));
}

TEST(NewGame, PlusCarriesPossessionsButNotTheStory) {
  Store store;
  start_new_game(store);
  store.set(key::story_flg, 90);
  store.set(key::chest(102, 7), 1);
  store.set(key::gold, 1234);
  store.set(key::max_hp(kRavin), 80);
  store.set(key::gps_item_get(8), true);
  add_to_bag(store, 142);
  ASSERT_TRUE(save_to_slot(store, 2, kSaveTime));
  // Clears the live game first, so that what turns up after the second start can only have come
  // from slot 2.
  start_new_game(store);

  store.set(key::newgameplus, 2);
  start_new_game(store);
  EXPECT_EQ(store.get(key::story_flg), 0);
  EXPECT_EQ(store.get(key::chest(102, 7)), 0);
  EXPECT_EQ(store.get(key::gold), 1234);
  // Current points are filled up to the carried maximum of 80.
  EXPECT_EQ(store.get(key::now_hp(kRavin)), 80);
  EXPECT_TRUE(store.get(key::gps_item_get(8)));
  EXPECT_THAT(bag_items(store), ElementsAre(142));
}

TEST(SaveSlots, EveryKeyComesBackFromTheStoreFileAfterARestart) {
  std::set<std::string> names;
  for (const SavedKey& key : saved::all()) names.insert(name_of(key));
  // The set drops repeated names, so two keys sharing a name would make the count fall short.
  // Adding or removing a saved key means changing this number.
  EXPECT_EQ(names.size(), 874 + kOwedPlaces);

  const base::TemporaryFolder folder;
  drive::HeadlessGame game(1, folder.path());
  Store& store = game.store;
  std::vector<std::vector<StoreValue>> games;
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    // The slot number is the seed, so each slot holds a different game and a mix-up between slots
    // shows.
    scramble(store, slot);
    games.push_back(live_game(store));
    ASSERT_TRUE(save_to_slot(store, slot, kSaveTime));
  }

  // Reads the store back from its file; without the restart, the values still in memory would be
  // enough to pass.
  game.restart();
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    load_from_slot(store, slot);
    EXPECT_EQ(live_game(store), games.at(slot - 1)) << "slot " << slot;
  }
  EXPECT_TRUE(store.get(key::data_load));
  EXPECT_EQ(store.get(key::save_cnt), kSaveSlots);
}

TEST(SaveSlots, TheCountOfSavesStopsAtItsHighest) {
  Store store;
  // One more save would overflow the int, so the count has to stay where it is while the save
  // itself succeeds.
  store.set(key::save_cnt, std::numeric_limits<int>::max());
  ASSERT_TRUE(save_to_slot(store, 1, kSaveTime));
  EXPECT_EQ(store.get(key::save_cnt), std::numeric_limits<int>::max());
}

TEST(SaveSlots, AFailedSaveLeavesTheOldSlotEvenAfterTheDiskRecovers) {
  drive::MemoryDisk disk;
  Store store({}, disk);
  store.set(key::gold, 1);
  ASSERT_TRUE(save_to_slot(store, 1, kSaveTime));
  store.set(key::gold, 2);
  disk.full = true;
  // The failed save must also take back what it put into the slot's keys in memory. Otherwise the
  // flush below, with room on the disk again, would write gold 2 over the 1 of the old slot.
  EXPECT_FALSE(save_to_slot(store, 1, kSaveTime));
  disk.full = false;
  store.flush();
  EXPECT_EQ(store.get(key::in_slot(key::gold, 1)), 1);
  EXPECT_EQ(disk.content.at("gold_save1"), StoreValue(1));
}

TEST(SaveSlots, OnARealFullDiskTheSaveSaysItFailedAndNoSlotIsLost) {
  constexpr int kFishHarbor = 150;
  const base::TemporaryFolder folder;
  drive::Player player(1, folder.path());
  const auto walk_in = [&] {
    player.enter(MapKind::kTown, kFishHarbor);
    player.tap_until([&] { return player.can_walk(); });
  };
  // Reads the slot copies directly, without loading the slot, so the live game is not disturbed.
  const auto slot_game = [&](int slot) {
    std::vector<StoreValue> values;
    for (const SavedKey& key : saved::all())
      values.push_back(value_of(player.store, slot_copy(key, slot)));
    return values;
  };
  player.new_game();
  // The failure message is looked for in English further down.
  player.store.set(key::english, 1);
  player.store.set(key::story_flg, 4);
  walk_in();
  drive::MenuHands(player).save(1);
  const auto first = slot_game(1);
  const auto empty = slot_game(2);
  player.store.set(key::gold, 4711);
  {
    // The limit holds until the end of this block, so the flush inside it also meets a full disk.
    const FileSizeLimit full_disk(1);
    // Slot 1 already holds a game and slot 2 is empty; a failed save must preserve either state.
    for (const int slot : {1, 2}) {
      player.push("save_btn.png", slot);
      player.wait(0.5);
      EXPECT_TRUE(player.sees_text("could not be saved")) << player.describe_screen();
    }
    player.store.flush();
  }
  // From here on, the store shows what the file really holds, not what memory kept.
  player.restart();
  EXPECT_EQ(slot_game(1), first);
  EXPECT_EQ(slot_game(2), empty);

  // With room again, the game saves as before.
  walk_in();
  player.store.set(key::gold, 4711);
  drive::MenuHands(player).save(2);
  player.restart();
  EXPECT_EQ(slot_game(1), first);
  EXPECT_EQ(player.store.get(key::in_slot(key::gold, 2)), 4711);
}

TEST(SaveSlots, SummariesShowPlaceTimeAndTheLeadersLevel) {
  Store store;
  start_new_game(store);
  store.set(key::english, 1);
  store.set(key::story_flg, 5);
  store.set(key::lastmap, 102);
  // The level in the summary is that of the first member, so Kaito's 20 is expected.
  store.set(key::member_at(1), number_of(kKaito));
  ASSERT_TRUE(save_to_slot(store, 3, kSaveTime));
  EXPECT_THAT(summarize_slot(store, 3, EveryEntry()),
              testing::FieldsAre("Watanoha Forest", "2021/01/03 09:05", "20"));
  EXPECT_THAT(summarize_slot(store, 1, EveryEntry()), testing::FieldsAre("No Save", "", ""));
}

TEST(SaveSlots, AValueThatTheGameCouldNotHaveSavedIsNamedAsItIsHeld) {
  // Each case gives the key, the value put there and the expected words; empty words mean that the
  // value is playable. Infinity has the right type for a float key and is caught by the range
  // instead.
  const std::tuple<std::string, StoreValue, std::string> cases[] = {
      {"gold_save1", Blob{"\x01"}, R"(gold_save1 holds a blob "\x01", not an int)"},
      {"start_pos_save1", std::string("x"), R"(start_pos_save1 holds a text "x", not an int)"},
      {"pcmove_save1", Nothing{}, "pcmove_save1 holds nothing, not a float"},
      {"pcmove_save1", std::numeric_limits<float>::infinity(), "pcmove_save1 = inf"},
      {"gold_save1", 12, ""},
  };
  for (const auto& [copy, value, fault] : cases) {
    Store store;
    store.set_value(copy, value);
    EXPECT_EQ(unplayable_value(store, 1).value_or(""), fault);
  }
}

TEST(SaveSlots, TheMigrationRunsOnceAndOnlyAtTheTopLevel) {
  Store store;
  const auto level = [](int slot) { return key::in_slot(key::lv(character(6)), slot); };
  const auto count = [](int slot) { return key::in_slot(key::pc_mahoucnt(character(6)), slot); };
  // Slot 1 is one level short and gets nothing, while slot 2 gets 23 spells. Slot 3 reaches 99
  // only after the first check, so its count of 0 shows that the second check did no work.
  store.set(level(1), 98);
  store.set(level(2), 99);
  VersionUp::version_check(store);
  store.set(level(3), 99);
  VersionUp::version_check(store);
  EXPECT_EQ(store.get(count(1)), 0);
  EXPECT_EQ(store.get(count(2)), 23);
  EXPECT_EQ(store.get(key::in_slot(key::pc_mahou(character(6), 23), 2)), 5);
  EXPECT_EQ(store.get(count(3)), 0);
}

TEST(BackupDocument, KeepsItsLeadingMembersInOrder) {
  const std::string document = write_backup_document(Store(), 4711);
  EXPECT_THAT(document, StartsWith(R"({"year_save1":0,"mon_save1":0,"mday_save1":0,)"
                                   R"("hour_save1":0,"min_save1":0,"pcmove_save1":0.000000,)"));
  EXPECT_THAT(document, EndsWith(R"(,"fname":"4711.json"})"));
  // ordered_json keeps the order of the text; the plain json type would sort the members by name.
  const auto members = nlohmann::ordered_json::parse(document);
  // Each slot takes 459 members, so index 459 begins slot 2 and 3 * 459 - 1 is the last member of
  // slot 3.
  EXPECT_EQ(std::next(members.begin(), 459).key(), "year_save2");
  EXPECT_EQ(std::next(members.begin(), 3 * 459 - 1).key(), "dougu_no_auto4_save3");
}

TEST(BackupDocument, ReplacesWholeSlotsOnAFreshInstallation) {
  Store old_device;
  scramble(old_device, 0);
  ASSERT_TRUE(save_to_slot(old_device, 2, kSaveTime));

  Store new_device;
  // Another seed gives slot 2 other values beforehand, so a key that the restore passed over would
  // show in the comparison.
  scramble(new_device, 1);
  ASSERT_TRUE(save_to_slot(new_device, 2, {}));
  new_device.set(key::se_volume, 0);
  ASSERT_TRUE(
      restore_backup_document(new_device, write_backup_document(old_device, 1), EveryEntry()));
  load_from_slot(new_device, 2);
  EXPECT_EQ(live_game(new_device), live_game(old_device));
  EXPECT_EQ(new_device.get(key::year_save(2)), 2021);
  EXPECT_EQ(new_device.get(key::max_item), kBagPlaces);
  EXPECT_EQ(new_device.get(key::bgm_volume), 5);
  // The sound volume belongs to the device, so the 0 set above must outlive the restore.
  EXPECT_EQ(new_device.get(key::se_volume), 0);
}

TEST(BackupDocument, AnythingElseChangesNothing) {
  Store store;
  scramble(store, 0);
  ASSERT_TRUE(save_to_slot(store, 1, kSaveTime));
  const StoreValues before = store.snapshot();
  const std::string sound = write_backup_document(Store(), 1);
  // Changes one member of an otherwise sound document, so that a refusal can be put down to that
  // member.
  const auto with = [&](const char* name, const nlohmann::json& value) {
    auto document = nlohmann::json::parse(sound);
    document[name] = value;
    return document.dump();
  };

  // The bodies fail at different depths: no JSON at all, JSON without the members, a text cut in
  // half, and single values of the wrong type or out of range. 1LL << 40 does not fit into an int.
  // Some faults sit in slot 2 or 3, so slot 1 must not be written before the whole document has
  // been checked.
  for (const std::string& body :
       {std::string(), std::string("<html>Not found</html>"), std::string("{}"), std::string("[1]"),
        sound.substr(0, sound.size() / 2), with("gold_save3", "rich"), with("gold_save3", 1.5),
        with("gold_save3", 1LL << 40), with("pc_item_cnt_save2", 5000), with("member_save1", -1),
        with("member4_save2", 9)}) {
    EXPECT_FALSE(restore_backup_document(store, body, EveryEntry())) << body.substr(0, 40);
    // EXPECT_TRUE on the comparison keeps a failure from printing two whole stores.
    EXPECT_TRUE(store.snapshot() == before);
  }
}

TEST(BackupDocument, AMutatedDocumentIsRestoredWhollyOrChangesNothing) {
  Store old_device;
  scramble(old_device, 0);
  for (int slot = 1; slot <= kSaveSlots; ++slot) ASSERT_TRUE(save_to_slot(old_device, slot, {}));
  const std::string document = write_backup_document(old_device, 1);
  base::Random random(8);
  int restored = 0;
  for (int trial = 0; trial < 300; ++trial) {
    // Each trial gets its own disk and store, so a document restored in one trial cannot affect
    // the next.
    drive::MemoryDisk disk;
    Store store({}, disk);
    scramble(store, 1);
    ASSERT_TRUE(save_to_slot(store, 1, kSaveTime));
    const StoreValues before = store.snapshot();
    const std::string damaged = mutated(document, random);
    const BackupRestore restore = restore_backup_document(store, damaged, EveryEntry());
    if (restore) {
      ++restored;
      continue;
    }
    EXPECT_THAT(restore.message, StartsWith("the backup"));
    // The disk is compared as well as memory, since a partial restore could have reached either
    // one.
    EXPECT_TRUE(store.snapshot() == before && disk.content == before) << damaged;
  }
  // If each mutation were refused, the accepting path would go untested.
  EXPECT_GT(restored, 0);
}

TEST(BackupDocument, AGameRestoredFromADocumentWithChangedNumbersStillPlays) {
  constexpr int kFishHarbor = 150;
  drive::Player player;
  player.new_game();
  player.store.set(key::story_flg, 4);
  player.enter(MapKind::kTown, kFishHarbor);
  player.tap_until([&] { return player.can_walk(); });
  for (int slot = 1; slot <= kSaveSlots; ++slot) drive::MenuHands(player).save(slot);
  const std::string document = write_backup_document(player.store, 1);
  // The starting point for each trial: it is put back on the disk before the restart below.
  const StoreValues installation = player.store.snapshot();

  base::Random random(31);
  int walked = 0;
  int refused = 0;
  for (int trial = 0; trial < 200; ++trial) {
    std::string changed = document;
    // A few changed digits mostly stay within the keys' ranges; many of them mostly do not.
    const int changes = trial % 2 == 0 ? 2 : 60;
    for (int change = 0; change < changes; ++change) {
      // Looks for the next colon from a random position and changes the first digit after it, so
      // 4711 can become 9711. A 0 in front of further digits makes a number that JSON does not
      // allow, which is one way to be refused.
      size_t at =
          changed.find(':', static_cast<size_t>(random.below(static_cast<int>(changed.size()))));
      // npos has to be ruled out first, because npos + 1 wraps round to 0. The cast is needed
      // because isdigit is undefined for negative char values. Texts and negative numbers are
      // skipped, so a trial may make fewer changes than planned.
      if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(changed[at + 1])))
        continue;
      changed[at + 1] = static_cast<char>('0' + random.below(10));
    }
    player.disk.content = installation;
    player.restart();
    const StoreValues before = player.store.snapshot();
    // The game's own router judges the saved positions here, where EveryEntry would let any map
    // pass.
    if (!restore_backup_document(player.store, changed, player.game().router)) {
      // A refused document leaves the installation as it was.
      EXPECT_TRUE(player.store.snapshot() == before) << trial;
      ++refused;
      continue;
    }
    player.store.flush();
    const int slot = random.between(1, kSaveSlots);
    try {
      player.wait(6.3);
      player.push("lang_eng.png");
      if (player.sees_button("btn_no.png")) player.push("btn_no.png");
      player.push("title_continue.png");
      player.push("save_btn.png", slot);
      player.wait(3);
      // A restored game may end up back at the title instead of on a map. Both endings are
      // accepted, but only a game that can be walked in is counted.
      player.tap_until([&] { return player.scene_id() == SceneId::kTitle || player.can_walk(); });
      if (player.can_walk()) {
        player.step(Direction::kDown);
        ++walked;
      }
    } catch (const std::exception& error) {
      // FAIL leaves the test at the first broken trial, and the trial number is enough to find it
      // again because the seed is fixed.
      FAIL() << trial << ": " << error.what() << "\n" << player.describe_screen();
    }
  }
  // Half of the 200 trials change up to 2 digits and half up to 60. Both counts must pass 50, so
  // that neither playing on nor refusing goes nearly untested.
  EXPECT_GT(walked, 50) << walked;
  EXPECT_GT(refused, 50) << refused;
}

}  // namespace
}  // namespace tarnwick

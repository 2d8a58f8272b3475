#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "core/backup_document.h"
#include "core/bag.h"
#include "core/common_data.h"
#include "core/keys.h"
#include "saved_places.h"
#include "title_fixture.h"

namespace tarnwick {
namespace {

class NewgameTest : public TitleFixture {
 protected:
  /// Saves a game with 777 money and one sword into slot 2, and launches the game again.
  void save_and_restart(
      int story, int map, int entry, MapPoint position = kSavedTile,
      const std::function<void()>& also = [] {}) {
    player.new_game();
    add_to_bag(store, 142);
    also();
    store.set(key::story_flg, story);
    store.set(key::lastmap, map);
    store.set(key::start_pos, entry);
    store.set(key::posx, position.x);
    store.set(key::posy, position.y);
    store.set(key::gold, 777);
    ASSERT_TRUE(Common_data(player.game()).data_save(2));
    store.set(key::gold, 1);
    // As if the game had been closed in the middle of something.
    store.set(key::battle_flg, 1);
    store.set(key::gps_load, true);
    store.flush();
    player.restart();
    pass_language();
  }

  /// Moves the live game away from the slot's place, to one that can be played or to one that
  /// cannot, so that a check that read the live keys rather than the slot's copies would answer
  /// otherwise than one that reads the slot.
  void live_game_elsewhere(bool playable) {
    store.set(key::story_flg, 5);
    store.set(key::lastmap, 3);
    store.set(key::start_pos, 150);
    store.set(key::posx, playable ? kSavedTile.x : kWall.x);
    store.set(key::posy, playable ? kSavedTile.y : kWall.y);
    set_way_back(store, playable ? kFishHarbor : WayBack{3, 150, kWall});
  }

  static constexpr MapPoint kSavedTile{1224, 1440};
  /// A wall of Fish Harbor.
  static constexpr MapPoint kWall{1320, 1440};
};

TEST_F(NewgameTest, ContinueEntersTheSavedPlace) {
  const std::tuple<int, int, MapPoint, SceneId> places[] = {
      {3, 150, kSavedTile, SceneId::kTown},
      {102, 200, {2040, 912}, SceneId::kDungeon},
      {401, 1, {1416, 2208}, SceneId::kField}};
  for (const auto& [map, entry, tile, scene] : places) {
    save_and_restart(5, map, entry, tile);
    live_game_elsewhere(false);
    player.push("title_continue.png");
    player.push("save_btn.png", 2);
    EXPECT_TRUE(player.buttons().empty());
    player.wait(0.6);
    ASSERT_EQ(player.scene_id(), scene);
    EXPECT_EQ(player.leader(), tile);
    EXPECT_EQ(store.get(key::gold), 777);
    EXPECT_EQ(store.get(key::msize), 26);
  }
}

TEST_F(NewgameTest, TheListShowsAsEmptyWhatContinueTakesForEmpty) {
  struct Case {
    int story;
    int map;
    int entry;
    bool listed;
    bool damaged;
  };
  const Case cases[] = {
      // Saved before the story began.
      {0, 3, 150, false, false},
      // At an entry that no map has.
      {5, 3, 4444, true, true},
      // A map of no entry, or another map than its entry's: neither can say where the party is.
      {6, 0, 150, true, true},
      {6, 1, 150, true, true},
  };
  for (const Case& slot : cases) {
    save_and_restart(slot.story, slot.map, slot.entry);
    live_game_elsewhere(true);
    player.device.alerts.clear();
    player.push("title_continue.png");
    // Slots 1 and 3 were never saved.
    EXPECT_EQ(player.labels("No Save").size(), slot.listed ? 2U : 3U) << slot.map;
    player.push("save_btn.png", 2);
    player.wait(1);
    EXPECT_EQ(player.audio.effects.back(), "se_return.mp3");
    EXPECT_EQ(player.scene_id(), SceneId::kTitle) << slot.map;
    EXPECT_EQ(store.get(key::gold), 1);
    EXPECT_EQ(player.device.alerts.size(), slot.damaged ? 1U : 0U) << slot.entry;
  }
}

TEST_F(NewgameTest, ASlotWhoseLeaderStandsWhereNobodyCanIsRefusedWithAMessageAndKept) {
  const std::tuple<int, int, int, MapPoint> places[] = {
      // Beyond the map, below its first row, on a wall within it, and between two tiles.
      {5, 3, 150, {6144, 6144}},
      {5, 3, 150, {0, 0}},
      {5, 3, 150, {1320, 1440}},
      {5, 3, 150, {1225, 1440}},
      {5, 3, 150, {1224, 1441}},
      // A floor tile that walls close in on every side, and the staff roll, where nobody saves.
      {6, 1, 1, {1752, 3888}},
      {6, 50, 5000, {744, 960}},
  };
  for (const auto& [story, map, entry, place] : places) {
    save_and_restart(story, map, entry, place);
    live_game_elsewhere(true);
    player.device.alerts.clear();
    player.push("title_continue.png");
    player.push("save_btn.png", 2);
    player.wait(1);
    EXPECT_EQ(player.scene_id(), SceneId::kTitle) << place.x << ", " << place.y;
    ASSERT_EQ(player.device.alerts.size(), 1U);
    EXPECT_THAT(player.device.alerts[0].message, testing::HasSubstr(kSlotIsDamaged));
    EXPECT_EQ(store.get(key::in_slot(key::posx, 2)), place.x);
    EXPECT_EQ(store.get(key::gold), 1);
    EXPECT_EQ(store.get(key::gameclear), 0);
  }
}

TEST_F(NewgameTest, AGameSavedInTheShrineRoomContinuesOnlyWithAWayBackOutOfIt) {
  const std::pair<WayBack, bool> ways[] = {
      {kFishHarbor, true},
      // An entry that no dungeon has, nor the field; an entry of another map.
      {{102, kShrineRoomEntry, {2040, 912}}, false},
      {{401, kShrineRoomEntry, {1416, 2208}}, false},
      {{103, 200, {2040, 912}}, false},
      // Beyond the map, on a wall, between two tiles, walled in on every side.
      {{3, 150, {6120, 6096}}, false},
      {{3, 150, {1320, 1440}}, false},
      {{3, 150, {889, 1104}}, false},
      {{1, 1, {1752, 3888}}, false},
      // Maps that the shrine button never leaves: the room itself, the developer map whose one
      // way out leads into the room, and the staff roll.
      {{kShrineRoom, kShrineRoomEntry, kAboveTheStairs}, false},
      {{99, 9900, {744, 960}}, false},
      {{50, 5000, {744, 960}}, false},
  };
  for (const auto& [way, playable] : ways) {
    save_and_restart(5, kShrineRoom, kShrineRoomEntry, kAboveTheStairs,
                     [&] { set_way_back(store, way); });
    live_game_elsewhere(!playable);
    player.device.alerts.clear();
    player.push("title_continue.png");
    EXPECT_EQ(player.labels("No Save").size(), 2U);
    player.push("save_btn.png", 2);
    player.wait(1);
    if (!playable) {
      EXPECT_EQ(player.scene_id(), SceneId::kTitle) << way.map << " " << way.entry;
      ASSERT_EQ(player.device.alerts.size(), 1U);
      EXPECT_THAT(player.device.alerts[0].message, testing::HasSubstr(kSlotIsDamaged));
      EXPECT_EQ(store.get(key::in_slot(key::gps_posx, 2)), way.tile.x);
      continue;
    }
    ASSERT_EQ(player.scene_id(), SceneId::kTown);
    ASSERT_EQ(player.leader(), kAboveTheStairs);
    player.step(Direction::kDown);
    player.wait(1);
    EXPECT_EQ(player.scene_id(), SceneId::kTown);
    EXPECT_EQ(player.leader(), way.tile);
  }
}

TEST_F(NewgameTest, AnArrivalThatFailsBlamesASlotOnlyWhileItIsLoadedAndLeavesTheSlots) {
  save_and_restart(5, kShrineRoom, kShrineRoomEntry, kAboveTheStairs);
  const auto alerted = [&](std::string_view words) {
    expect_title_with_alert(player, words);
    EXPECT_EQ(store.get(key::in_slot(key::gold, 2)), 777);
    EXPECT_EQ(store.get(key::in_slot(key::lastmap, 2)), kShrineRoom);
  };
  // In play, the way out of the room leads to an entry that no dungeon has; nothing but the
  // game's own tables has led the party there.
  player.enter(MapKind::kTown, kShrineRoomEntry, kAboveTheStairs);
  set_way_back(store, {102, kShrineRoomEntry, {2040, 912}});
  player.device.alerts.clear();
  player.step(Direction::kDown);
  alerted(kFilesAreDamaged);
  // A slot handed over to its map at an entry that the town has not, had Continue let it pass.
  store.set(key::start_pos, 4444);
  store.set(key::data_load, true);
  player.enter(SceneId::kTown);
  alerted(kSlotIsDamaged);
}

/// Writes a value into slot 2 as a damaged or hostile store would hold it, and launches the game.
void damage(drive::Player& player, std::string_view copy, StoreValue value) {
  player.store.set_value(copy, std::move(value));
  player.store.flush();
  player.restart();
  player.enter(SceneId::kTitle);
  player.wait(6.3);
  player.push("lang_eng.png");
}

TEST_F(NewgameTest, ASlotThatNamesWhatTheGameHasNotIsRefusedWithAMessageAndKept) {
  const std::pair<const char*, StoreValue> names[] = {
      {"story_flg_save2", 2'000'000'000},
      {"start_pos_save2", 123456},
      {"lastmap_save2", -3},
      {"member2_save2", 9},
      {"pc_item1_save2", 5000},
      {"posx_save2", -48},
      {"pc_buki1_save2", 201},
      {"quest4_save2", 3},
      {"story_flg_save2", 1e300},
  };
  for (const auto& [copy, value] : names) {
    save_and_restart(5, 3, 150);
    damage(player, copy, value);
    player.device.alerts.clear();
    player.push("title_continue.png");
    player.push("save_btn.png", 2);
    player.wait(1);
    EXPECT_EQ(player.audio.effects.back(), "se_return.mp3") << copy;
    ASSERT_EQ(player.device.alerts.size(), 1U) << copy;
    EXPECT_THAT(player.device.alerts[0].message, testing::HasSubstr(kSlotIsDamaged));
    EXPECT_EQ(player.scene_id(), SceneId::kTitle);
    EXPECT_EQ(*store.find(copy), value) << copy;
    EXPECT_EQ(store.get(key::gold), 1);
  }
}

TEST_F(NewgameTest, ASlotWithAValueOfAnotherTypeThanItsKeysIsRefusedWithAMessageAndKept) {
  // Saved in the first town at the start of entry 0, so that each of these, read as 0 or as the
  // number that a conversion makes of it, would be a place or an amount that the slot can hold.
  constexpr MapPoint kFirstTownStart{2664, 1200};
  struct Case {
    SavedKey live;
    StoreValue value;
    bool playable;
  };
  const Case cases[] = {
      {key::start_pos, std::string("x"), false},
      {key::gps_spos, std::string("abc"), false},
      {key::gold, std::string("12abc"), false},
      {key::gold, 1.5, false},
      {key::gold, true, false},
      {key::posx, 2664.0F, false},
      {key::abi_get(3), std::string("yes"), false},
      {key::abi_get(3), 7, false},
      {key::pcmove, std::string("fast"), false},
      {key::pcmove, 0.15, false},
      // What SQLite holds that the game never writes: nothing at all (as which SQLite stores a
      // number that is none), a blob; and numbers that the game has not.
      {key::pcmove, Nothing{}, false},
      {key::amove, Nothing{}, false},
      {key::gold, Blob{"\x01"}, false},
      {key::start_pos, Blob{""}, false},
      {key::pcmove, std::numeric_limits<float>::infinity(), false},
      {key::amove, -std::numeric_limits<float>::infinity(), false},
      {key::pcmove, std::nanf(""), false},
      // Values of the keys' own types are taken.
      {key::gold, 12, true},
      {key::abi_get(3), true, true},
      {key::pcmove, 0.15F, true},
  };
  for (const auto& [live, value, playable] : cases) {
    const std::string copy = name_of(slot_copy(live, 2));
    SCOPED_TRACE(copy + " = " + testing::PrintToString(value));
    save_and_restart(5, 1, 0, kFirstTownStart);
    damage(player, copy, value);
    player.device.alerts.clear();
    player.push("title_continue.png");
    EXPECT_EQ(player.labels("No Save").size(), 2U);
    player.push("save_btn.png", 2);
    player.wait(1);
    // The copy is kept as it was. A number that is none equals no number, not even itself.
    const auto none = [](const StoreValue& held) {
      const auto* number = std::get_if<float>(&held);
      return number && std::isnan(*number);
    };
    const StoreValue& kept = *store.find(copy);
    EXPECT_TRUE(kept == value || (none(kept) && none(value)));
    if (playable) {
      EXPECT_EQ(player.scene_id(), SceneId::kTown);
      EXPECT_EQ(value_of(store, live), value);
      continue;
    }
    EXPECT_EQ(player.audio.effects.back(), "se_return.mp3");
    ASSERT_EQ(player.device.alerts.size(), 1U);
    EXPECT_THAT(player.device.alerts[0].message, testing::HasSubstr(kSlotIsDamaged));
    EXPECT_EQ(player.scene_id(), SceneId::kTitle);
    EXPECT_EQ(store.get(key::gold), 1);
  }
}

TEST_F(NewgameTest, AnAmountOutOfRangeLoadsAsTheNearestOneThatTheRulesAllow) {
  struct Case {
    const char* copy;
    StoreValue value;
    std::function<bool(const Store&)> holds;
  };
  const Case cases[] = {
      {"pc_item_cnt_save2", 2'147'483'647, [](const Store& s) { return bag_items(s).size() == 1; }},
      {"pc_item_cnt_save2", 1'000'000, [](const Store& s) { return bag_items(s).size() == 1; }},
      {"stock_item1_save2", 1'000'000,
       [](const Store& s) { return s.get(key::stock_item(1)) == 9; }},
      {"gold_save2", -5, [](const Store& s) { return s.get(key::gold) == 0; }},
      {"now_hp1_save2", 2'000'000'000,
       [](const Store& s) { return s.get(key::now_hp(Character::kPino)) == 22; }},
      {"lv1_save2", 1000, [](const Store& s) { return s.get(key::lv(Character::kPino)) == 99; }},
  };
  for (const Case& slot : cases) {
    save_and_restart(5, 3, 150);
    damage(player, slot.copy, slot.value);
    player.push("title_continue.png");
    player.push("save_btn.png", 2);
    player.wait(0.6);
    ASSERT_EQ(player.scene_id(), SceneId::kTown) << slot.copy;
    EXPECT_TRUE(slot.holds(store)) << slot.copy;
    // The page of the party's bag and stats.
    player.tap_until([&] { return player.can_walk(); });
    player.push("btn_menu.png");
    player.push("menu_char_window.png");
    EXPECT_TRUE(player.sees_button("btn_menu_soubi.png")) << slot.copy;
  }
}

TEST_F(NewgameTest, WalkingTimesOutOfRangeLoadIntoAMapWhereThePartyWalks) {
  for (const float seconds : {2e9F, -1.0F}) {
    save_and_restart(5, 3, 150);
    store.set_value("pcmove_save2", seconds);
    damage(player, "amove_save2", seconds);
    player.push("title_continue.png");
    player.push("save_btn.png", 2);
    player.wait(0.6);
    ASSERT_TRUE(player.wait_until([&] { return player.can_walk(); }, 5)) << seconds;
    player.step(Direction::kDown);
    EXPECT_EQ(player.leader(), stepped(kSavedTile, Direction::kDown)) << seconds;
  }
}

TEST_F(NewgameTest, NewGamePlusStartsOverWithASlotsPossessions) {
  save_and_restart(5, 3, 150);
  title().PushSelect(Newgame::Choice::kNewGamePlus);
  player.push("save_btn.png", 2);
  player.wait(0.3);
  EXPECT_EQ(player.scene_id(), SceneId::kTown);
  EXPECT_EQ(store.get(key::story_flg), 0);
  EXPECT_EQ(store.get(key::gold), 777);
}

}  // namespace
}  // namespace tarnwick

#include "core/common_data.h"
#include "core/keys.h"
#include "title_fixture.h"

namespace tarnwick {
namespace {

class NewgameTest : public TitleFixture {
 protected:
  /// Saves a game with 777 money into slot 2, and launches the game again.
  void save_and_restart(int story, int map, int entry) {
    player.new_game();
    store.set(key::story_flg, story);
    store.set(key::lastmap, map);
    store.set(key::start_pos, entry);
    store.set(key::posx, kSavedTile.x);
    store.set(key::posy, kSavedTile.y);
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

  static constexpr MapPoint kSavedTile{1224, 1440};
};

TEST_F(NewgameTest, ContinueEntersTheSavedPlace) {
  const std::tuple<int, int, SceneId> places[] = {
      {3, 150, SceneId::kTown}, {102, 200, SceneId::kDungeon}, {401, 1, SceneId::kField}};
  for (const auto& [map, entry, scene] : places) {
    save_and_restart(5, map, entry);
    player.push("title_continue.png");
    player.push("save_btn.png", 2);
    EXPECT_TRUE(player.buttons().empty());
    player.wait(0.6);
    ASSERT_EQ(player.scene_id(), scene);
    EXPECT_EQ(player.leader(), kSavedTile);
    EXPECT_EQ(store.get(key::gold), 777);
    EXPECT_EQ(store.get(key::msize), 26);
  }
}

TEST_F(NewgameTest, ASlotAtStoryZeroOrAtAnUnknownEntryIsRefused) {
  for (const auto& [story, entry] : {std::pair{0, 150}, {5, 123456}}) {
    save_and_restart(story, 3, entry);
    player.push("title_continue.png");
    player.push("save_btn.png", 2);
    player.wait(1);
    EXPECT_EQ(player.audio.effects.back(), "se_return.mp3");
    EXPECT_TRUE(player.sees_text("Fish Harbor"));
    EXPECT_EQ(store.get(key::gold), 1);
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

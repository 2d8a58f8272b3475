// Every story conversation of the towns, in the real scene.
#include <gtest/gtest.h>

#include "app/touch_spots.h"
#include "core/keys.h"
#include "drive/player.h"
#include "explore/script/rehearsal.h"
#include "explore/town/town_scene.h"

namespace tarnwick {
namespace {

// Conversation numbers are grouped by hundreds, and integer division keeps just the group of 100
// to 199: 142 / 100 is 1 and stays, while 99 gives 0, 200 gives 2, and both are erased.
std::vector<script::Opening> story_conversations() {
  std::vector<script::Opening> all = script::openings(MapKind::kTown);
  std::erase_if(all, [](const auto& each) { return each.conversation / 100 != 1; });
  return all;
}

/// Brings the game to the moment at which the conversation has just opened.
void begin(drive::Player& player, const script::Opening& opening) {
  // The order of the writes counts. The new game comes first, the recorded flags are laid over it,
  // and the story day is set last, so that a story value among the flags can't override it.
  const Situation& now = opening.situation;
  player.new_game();
  for (const auto& [name, value] : opening.flags->snapshot()) player.store.set_value(name, value);
  player.store.set(key::story_flg, now.story);
  // An event opens by itself once the party stands at its place, so no button is pushed. The
  // return keeps it away from the search for a talk target below.
  if (opening.is_event) {
    player.enter(MapKind::kTown, now.entry, opening.party[0]);
    ASSERT_TRUE(player.wait_until([&] { return player.store.get(key::eventstop) == 1; }, 1));
    return;
  }
  for (const TalkTarget* target : rows_for(map_tables(MapKind::kTown).talk_targets, now)) {
    if (target->line.number != opening.line.number) continue;
    // The last day on which it can be held: on the first, an event may still be running.
    player.store.set(key::story_flg, target->when.story.ranges().back().last);
    // The party faces upwards to talk, so it starts below its target: one step for most kinds and
    // two for a counter.
    const int distance = target->kind == TargetKind::kCounter ? 2 : 1;
    player.enter(MapKind::kTown, now.entry, stepped(target->position, Direction::kDown, distance));
  }
  player.step(Direction::kUp);
  player.push("btn_ok.png");
  // Had nothing opened, the player could still walk, and the caller's loop would take the
  // conversation for finished before its first tap.
  ASSERT_FALSE(player.can_walk());
}

/// The parameter is the time between two taps.
class TownStory : public testing::TestWithParam<engine::Seconds> {};

// Plays each conversation to its end by tapping, then compares the story day, the place and the
// scene with what a rehearsal of the same opening lists.
TEST_P(TownStory, EveryConversationEndsAsItsScriptSays) {
  constexpr engine::Seconds kLongest = 1200;
  for (const script::Opening& opening : story_conversations()) {
    SCOPED_TRACE(opening.line.place());
    drive::Player player;
    // An ASSERT inside begin() leaves only begin(), so this wrapper is needed to stop the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(begin(player, opening));
    // Read after begin(), which may have moved the story to the last day of the target's range.
    const int story_before = player.store.get(key::story_flg);
    // A conversation ends with the player free on the map or with a fade towards another scene.
    // Without the fade, one that ends in a warp or a battle would be tapped on into the next
    // scene.
    const auto over = [&] { return player.director().fading() || player.can_walk(); };
    while (!over() && player.elapsed() < kLongest) {
      // Questions are answered with yes, so that is the branch played here.
      if (player.sees_button("btn_yes.png")) player.push("btn_yes.png");
      player.press(kFreeSpot);
      player.release();
      // Running out of time is the normal case and just means that the next tap is due, hence the
      // ignored answer.
      std::ignore = player.wait_until(over, GetParam());
    }
    ASSERT_TRUE(over());

    const script::Rehearsal expected = script::rehearse(opening);
    const auto raises = expected.all<script::Story>();
    // A script may raise the story several times, and the last raise is the one that remains.
    // Without a raise the day must be unchanged.
    EXPECT_EQ(player.store.get(key::story_flg),
              raises.empty() ? story_before : raises.back().progress);
    if (const auto warps = expected.all<script::Warp>(); !warps.empty()) {
      EXPECT_EQ(player.scene_id(), scene_of(warps[0].kind));
      EXPECT_EQ(player.store.get(key::iriguti), warps[0].entry);
    }
    // Compares two truths, so a battle that the script doesn't name fails just like one that
    // doesn't start.
    EXPECT_EQ(player.scene_id() == SceneId::kBattle, !expected.all<script::Battle>().empty());
  }
}

// Index 0 is the two-second pause and is called Slow. Index 1 taps once a tick, which catches taps
// that arrive before a step of the script has finished.
INSTANTIATE_TEST_SUITE_P(Tapping, TownStory,
                         testing::Values(2.0, engine::to_seconds(engine::kTick)),
                         [](const auto& info) { return info.index ? "EveryTick" : "Slow"; });

TEST(FishHarbor, IsSavedInFourBattlesThatAreReallyFought) {
  drive::Player player;
  player.new_game();
  Store& store = player.store;
  store.set(key::story_flg, 3);
  for (const Character who : kStoryCharacters) {
    for (const auto stat : {key::at, key::df, key::max_hp, key::now_hp}) store.set(stat(who), 999);
  }
  player.enter(MapKind::kTown, 159, MapPoint{2280, 2496});

  const auto fighting = [&] { return player.scene_id() == SceneId::kBattle; };
  // The stage is read inside the battle and rises between battles: the first fight sees 0 and the
  // fourth sees 3. After each one the party must be back on map 3, or the next round would wait
  // for a fight in the wrong place.
  for (int stage = 0; stage < 4; ++stage) {
    player.tap_until(fighting);
    EXPECT_EQ(store.get(key::mapflg(3)), stage);
    // The condition also acts: each time it is asked it pushes the attack button if that is shown,
    // so the taps between carry the battle on until the scene changes.
    player.tap_until([&] {
      if (player.sees_button("battle_eattack.png")) player.push("battle_eattack.png");
      return !fighting();
    });
    ASSERT_EQ(store.get(key::lastmap), 3);
  }
  player.tap_until([&] { return player.can_walk(); });
  EXPECT_EQ(store.get(key::story_flg), 4);
  EXPECT_EQ(store.get(key::member), 1) << "the guests have left again";
  EXPECT_EQ(player.scene_id(), SceneId::kField);
  EXPECT_EQ(player.leader(), (MapPoint{1560, 2112}));
}

// The pairs sit on both sides of each change: the level rises from 1 to 2 between days 14 and 15,
// and from 2 to 3 between 46 and 47.
TEST(DevelopmentVillage, GrowsTwice) {
  for (const auto& [story, level] : {std::pair{14, 1}, {15, 2}, {46, 2}, {47, 3}}) {
    EXPECT_EQ(town1::get_kaitaku_lv(story), level);
  }
}

}  // namespace
}  // namespace tarnwick

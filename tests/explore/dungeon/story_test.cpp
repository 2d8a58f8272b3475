// The story's events in the dungeons and on the field, played in the real scenes.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/touch_spots.h"
#include "battle/rules/encounter.h"
#include "core/bag.h"
#include "core/keys.h"
#include "core/party.h"
#include "drive/player.h"

namespace tarnwick {
namespace {

constexpr MapKind kTown = MapKind::kTown;
constexpr MapKind kDungeon = MapKind::kDungeon;
constexpr MapKind kField = MapKind::kField;

// A place in the story, used both to set up an episode and to compare where it ended. A `flag`
// left out of an expected moment is still checked, and has to be 0.
struct Moment {
  int story;
  MapKind kind;
  int entry;
  /// The flag of the White Cloak's trail at story 84, and the whale's from 94 on.
  int flag = 0;

  bool operator==(const Moment&) const = default;
  friend void PrintTo(const Moment& at, std::ostream* out) {
    *out << "story " << at.story << ", kind " << static_cast<int>(at.kind) << ", entry " << at.entry
         << ", flag " << at.flag;
  }
};

/// A chain of events, up to where the player walks again or a town takes over.
struct Episode {
  Moment from;
  // Where the player is put on the map; without it, the entry alone decides.
  std::optional<MapPoint> tile;
  Moment to;
  int battles = 0;
};

// Each row is played in a new game, so none relies on the one before it. The row from story 9, for
// example, starts at entry 311 on the tile (1800, 1392), takes one battle, and must reach story 10
// at entry 315. Stories 36 and 84 have several rows, told apart by their entries.
const std::vector<Episode> kEpisodes = {
    {{0, kField, 6}, {}, {0, kTown, 150}},
    {{4, kDungeon, 200}, {}, {5, kDungeon, 200}},
    {{5, kField, 50}, {}, {6, kField, 50}},
    {{8, kDungeon, 300}, {}, {9, kDungeon, 300}},
    {{9, kDungeon, 311}, {{1800, 1392}}, {10, kDungeon, 315}, 1},
    {{12, kDungeon, 414}, {}, {13, kDungeon, 414}},
    {{13, kDungeon, 416}, {{744, 1392}}, {14, kDungeon, 418}, 1},
    {{14, kDungeon, 419}, {}, {15, kDungeon, 419}},
    {{17, kField, 8}, {}, {17, kTown, 234}},
    {{22, kField, 100}, {}, {23, kField, 100}},
    {{23, kDungeon, 500}, {{744, 1296}}, {24, kDungeon, 500}},
    {{24, kDungeon, 600}, {}, {25, kDungeon, 600}},
    {{25, kDungeon, 615}, {{1416, 1824}}, {26, kDungeon, 617}, 1},
    {{27, kDungeon, 700}, {}, {28, kDungeon, 700}},
    {{28, kDungeon, 702}, {{1224, 1344}}, {29, kDungeon, 708}},
    {{32, kDungeon, 810}, {{1560, 2688}}, {33, kDungeon, 812}},
    {{35, kDungeon, 902}, {}, {36, kDungeon, 902}},
    {{36, kDungeon, 913}, {{1416, 1776}}, {36, kTown, 289}},
    {{36, kDungeon, 917}, {}, {37, kDungeon, 917}},
    {{37, kDungeon, 1014}, {{744, 1344}}, {38, kField, 450}, 1},
    {{40, kDungeon, 1202}, {}, {41, kDungeon, 1202}},
    {{41, kDungeon, 1208}, {{1032, 816}}, {42, kDungeon, 1210}, 1},
    {{42, kDungeon, 1133}, {{792, 1776}}, {43, kDungeon, 1134}, 1},
    {{46, kField, 7}, {}, {47, kField, 7}},
    {{51, kField, 552}, {}, {52, kField, 552}},
    {{54, kDungeon, 1306}, {}, {55, kDungeon, 1308}},
    {{58, kDungeon, 1402}, {}, {59, kDungeon, 1402}},
    {{59, kDungeon, 1402}, {{1416, 2304}}, {60, kDungeon, 1404}},
    {{60, kDungeon, 1416}, {{744, 2544}}, {61, kDungeon, 1417}, 1},
    {{61, kDungeon, 1309}, {}, {61, kTown, 633}},
    {{68, kDungeon, 1702}, {}, {69, kDungeon, 1702}},
    {{69, kDungeon, 1710}, {{744, 1920}}, {70, kDungeon, 1711}, 1},
    {{74, kDungeon, 1900}, {}, {75, kDungeon, 1900}},
    {{75, kDungeon, 1902}, {{696, 1344}}, {76, kDungeon, 1903}, 1},
    {{83, kDungeon, 2008}, {}, {83, kTown, 952}, 1},
    {{84, kDungeon, 2000, 1}, {}, {84, kDungeon, 2000, 2}},
    {{84, kDungeon, 2003, 2}, {{1848, 912}}, {84, kDungeon, 2019, 3}},
    {{84, kDungeon, 2006, 3}, {}, {84, kDungeon, 2006, 4}},
    {{84, kDungeon, 2008, 4}, {}, {85, kDungeon, 2008, 5}},
    {{85, kDungeon, 2008}, {{2184, 1104}}, {86, kTown, 959}},
    {{88, kDungeon, 2100}, {}, {89, kDungeon, 2100}},
    {{89, kDungeon, 2102}, {{744, 1056}}, {90, kDungeon, 2131}},
    {{90, kDungeon, 2130}, {{792, 1488}}, {91, kDungeon, 2132}, 1},
    {{92, kDungeon, 2200}, {}, {93, kDungeon, 2200}},
    {{93, kDungeon, 2262}, {{1032, 1440}}, {94, kDungeon, 2263, 1}, 1},
    {{94, kDungeon, 2310, 1}, {}, {94, kDungeon, 2310, 2}},
    {{96, kDungeon, 2428}, {{888, 2352}}, {96, kTown, 5000}, 1},
};

// Callers pass the story number that an episode starts from, both to set the flag and to read it
// back. The episode from 92 to 93 thus stays with flag 19 throughout, although a start at 93 would
// use 123.
Key<int> flag_at(int story) { return key::mapflg(story < 93 ? 19 : 123); }

void begin(drive::Player& player, const Episode& episode) {
  using enum Character;
  change_party(player.store, kMaxPartySize, {kPino, kRavin, kDichem, kMilon});
  // The story number and the flag go into the store before the player enters, so that the map
  // finds them there from the start.
  player.store.set(key::story_flg, episode.from.story);
  player.store.set(flag_at(episode.from.story), episode.from.flag);
  player.enter(episode.from.kind, episode.from.entry, episode.tile);
}

/// Taps through the events and takes every battle as won. Answers how many there were.
int play(drive::Player& player, engine::Seconds between_taps) {
  // A limit in the player's own time, so that a chain of events which hangs fails the check below
  // instead of looping for ever.
  constexpr engine::Seconds kLongest = 2400;
  const auto over = [&] { return player.scene_id() == SceneId::kTown || player.can_walk(); };
  const auto fighting = [&] { return player.scene_id() == SceneId::kBattle; };
  int battles = 0;
  // If the player can walk at once, no event has started: the loop is skipped and the answer is 0.
  // The caller notices because each row expects to end somewhere other than where it began.
  while (!over() && player.elapsed() < kLongest) {
    if (fighting()) {
      ++battles;
      // Leaves the battle without fighting it, for the scene that the battle's return names. The
      // battle scene is then gone, so the next round does not count it again.
      player.enter(scene_of(battle::Battle_Retuen(player.store).scene));
    }
    player.press(kFreeSpot);
    player.release();
    // Running out of time here is normal and only means that the next tap is due, so the answer is
    // dropped. The wait stops early for a battle or for the end of the events.
    std::ignore = player.wait_until([&] { return over() || fighting(); }, between_taps);
  }
  EXPECT_TRUE(over()) << "the events do not end";
  return battles;
}

/// The parameter is the time between two taps.
class DungeonStory : public testing::TestWithParam<engine::Seconds> {};

TEST_P(DungeonStory, EveryEpisodeLeadsOn) {
  for (const Episode& episode : kEpisodes) {
    SCOPED_TRACE(testing::PrintToString(episode.from));
    drive::Player player;
    player.new_game();
    begin(player, episode);
    EXPECT_EQ(play(player, GetParam()), episode.battles);

    // Needed in towns as well as dungeons, since the next line calls into the map. A failure here
    // ends the whole test, not just this row.
    ASSERT_NE(player.game().map.get(), nullptr);
    // Has to come before the reads below, which take the player's place from the store and not
    // from the map.
    player.game().map.call(&MapHooks::pos_data_set);
    const Store& store = player.store;
    const Moment reached{store.get(key::story_flg), map_kind(store.get(key::lastmap)),
                         store.get(key::start_pos), store.get(flag_at(episode.from.story))};
    EXPECT_EQ(reached, episode.to);
  }
}

// Plays the whole table twice: with 2 s between taps, and with a tap at every tick, which hurries
// the events as much as possible. The names go by index, so a third value would need a name of its
// own.
INSTANTIATE_TEST_SUITE_P(Tapping, DungeonStory,
                         testing::Values(2.0, engine::to_seconds(engine::kTick)),
                         [](const auto& info) { return info.index ? "EveryTick" : "Slow"; });

// Takes the first row that starts from `story`, and there must be one, as the search result is
// used unchecked. The number of battles is not compared here.
void play_episode(drive::Player& player, int story) {
  begin(player, *std::ranges::find(kEpisodes, story, [](auto& each) { return each.from.story; }));
  play(player, 0.1);
}

TEST(DungeonGifts, WaitForRoomInTheBag) {
  constexpr int kSword = 101;
  for (const auto& [story, gift] : {std::pair{13, 503}, {85, 525}}) {
    drive::Player player;
    player.new_game();
    // Fills the bag with swords until one is refused, which leaves no room for the gift.
    while (add_to_bag(player.store, kSword)) {
    }
    play_episode(player, story);
    EXPECT_FALSE(bag_place_of(player.store, gift));
    EXPECT_FALSE(player.store.get(key::takara_check));

    take_from_bag(player.store, *bag_place_of(player.store, kSword));
    // Nothing is played after the sword is taken out, so the waiting gift has to arrive through
    // the bag's own functions, and only once.
    EXPECT_EQ(std::ranges::count(bag_items(player.store), gift), 1);
  }
}

// Level 39 is raised to 40, while 41 stays. The values 207 and 42 must be there exactly when the
// level was raised, so the second case checks that they are absent. Hit points have to be full in
// both.
TEST(DungeonGifts, DichemComesBackAtLevelFortyUnlessHeIsHigher) {
  constexpr Character kDichem = Character::kDichem;
  for (const auto& [before, after] : {std::pair{39, 40}, {41, 41}}) {
    drive::Player player;
    player.new_game();
    player.store.set(key::lv(kDichem), before);
    play_episode(player, 90);
    EXPECT_EQ(player.store.get(key::lv(kDichem)), after);
    EXPECT_EQ(player.store.get(key::pw(kDichem)) == 207, before < after);
    EXPECT_EQ(player.store.get(key::pc_mahou(kDichem, 10)) == 42, before < after);
    EXPECT_EQ(player.store.get(key::now_hp(kDichem)), player.store.get(key::max_hp(kDichem)));
  }
}

}  // namespace
}  // namespace tarnwick

// What the plain play-throughs leave untried: the test player's defeats, its saves and its
// verdicts.

#include "drive/playthrough/playthrough.h"

#include <gmock/gmock.h>

#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/destinations.h"
#include "drive/playthrough/errands.h"
#include "drive/playthrough/first_aid.h"
#include "drive/playthrough/menu_hands.h"
#include "drive/playthrough/saves.h"

namespace drive {
namespace {

using namespace tarnwick;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A new game at story 4, free to walk in Fish Harbor.
void walk_in_fish_harbor(Player& player) {
  constexpr int kFishHarbor = 150;
  player.new_game();
  player.store.set(key::story_flg, 4);
  player.enter(MapKind::kTown, kFishHarbor);
  // Taps on through whatever the arrival shows; the tests that follow need a party that can
  // already walk.
  player.tap_until([&] { return player.can_walk(); });
}

TEST(Playthrough, TheHastyPlayerFinishesAndEveryStageCanBeContinuedFromItsSave) {
  // A player of its own, so that continuing a save here leaves the run that is still going on
  // undisturbed.
  Player second_machine;
  int stages_saved = 0;
  const auto continue_elsewhere = [&](const StageSave& save) {
    // The counter is raised before it is compared, so the first save must carry story 1 and each
    // later one the next number. A stage that is skipped or saved twice fails here, not only in
    // the total of 96.
    EXPECT_EQ(save.story, ++stages_saved);
    // The save has to be on the disk before the restart, or the second machine would start with
    // the content of the stage before.
    second_machine.disk.content = save.store;
    second_machine.restart();
    continue_game(second_machine, Language::kEnglish, save.slot);
    // No scene of the story plays again.
    EXPECT_TRUE(second_machine.wait_until([&] { return second_machine.can_walk(); }, 10))
        << "story " << save.story;
  };
  Tally tally;
  std::string printed;
  play_through({.seed = 3,
                .temper = Temper::kHasty,
                .print = [&](std::string_view line) { printed += line; },
                .on_stage = continue_elsewhere},
               tally);
  EXPECT_EQ(tally.failed, 0) << printed;
  EXPECT_EQ(stages_saved, 96);
}

TEST(Playthrough, ALostBattleEndsAtTheTitleFromWhichTheSlotIsContinued) {
  Player player;
  walk_in_fish_harbor(player);
  MenuHands(player).save(2);

  // Changed only after the save, so that story 4 at the end can come from slot 2 alone and not
  // from the game that was running. The party keeps the strength of a new game, which is why it
  // loses a battle of story 96.
  player.store.set(key::story_flg, 96);
  player.store.set(key::event_battle, 1);
  player.enter(SceneId::kBattle);
  const BattleResult result = fight_battle(player);
  EXPECT_FALSE(result.won);
  EXPECT_EQ(result.lowest_hp, 0);

  // Nothing comes between the defeat and this call, so fight_battle() must leave the player where
  // a game can be continued.
  continue_game(player, Language::kJapanese, 2);
  EXPECT_EQ(player.store.get(key::story_flg), 4);
}

TEST(Playthrough, FirstAidCountsThePotionsThatItUses) {
  constexpr int kHealingPotion = 1;
  Player player;
  walk_in_fish_harbor(player);
  const auto leader = key::now_hp(Character::kPino);
  const int whole = player.store.get(key::max_hp(Character::kPino));
  player.store.set(leader, 1);
  // Three potions, so that a count of 1 means that the first aid stopped at a whole leader and not
  // that the bag ran out.
  add_to_bag(player.store, kHealingPotion, 3);
  MenuHands menu(player);

  // One potion heals more than the leader has at level 1.
  const Heals first = give_first_aid(menu, player.store, kWhole);
  EXPECT_EQ(player.store.get(leader), whole);
  EXPECT_EQ(first.potions, 1);
  EXPECT_EQ(first.spells, 0);
  // Two potions are left, but nobody needs them any more.
  EXPECT_EQ(give_first_aid(menu, player.store, kWhole).potions, 0);
}

TEST(Playthrough, ATiredPartyGoesOnToTheTownThatTheStoryComesToFirst) {
  // Below Mt. Tatsunokuchi, after its boss: Maeyachi lies ahead, the last inn behind two dungeons.
  constexpr int kBelowTheMountain = 450;
  Player player;
  player.new_game();
  player.store.set(key::story_flg, 38);
  player.enter(MapKind::kField, kBelowTheMountain);
  player.tap_until([&] { return player.can_walk(); });
  // With 1 HP the leader is in need of rest, so an empty way back is a choice and not a sign of
  // good health.
  player.store.set(key::now_hp(Character::kPino), 1);

  Errands errands(player, Temper::kHasty);
  const std::optional<Way> back = errands.way_to_rest();
  // The message reads back->steps only when the expectation fails, which is just when back holds a
  // way.
  EXPECT_FALSE(back.has_value()) << "turns back " << back->steps << " steps";
  EXPECT_EQ(map_kind(map_of(errands.way_of_the_story().destination)), MapKind::kTown);
}

TEST(Playthrough, AfterFallingAgainFromTheSameSaveThePartyGoesBackOneSaveInTheStage) {
  constexpr int kStage = 37;
  const struct {
    int newest, continued_from, of_last_stage, wanted;
  } cases[] = {
      {3, 0, 0, 3},  // the first defeat: the newest save
      {3, 3, 0, 2},  // fallen again from it: the one before
      {3, 2, 0, 1},  // and again: the oldest
      {3, 1, 0, 1},  // the oldest is kept, not the newest once more
      {1, 1, 0, 3},  // the slots go round
      {3, 3, 2, 3},  // a save of the last stage is never gone back to
  };
  for (const auto& [newest, continued_from, of_last_stage, wanted] : cases) {
    // Slots count from 1, so an of_last_stage of 0 matches none and all belong to stage 37. In the
    // last case slot 2 answers 36; the step back from 3 would land there, so 3 is kept.
    const auto stage_of = [&](int slot) { return slot == of_last_stage ? kStage - 1 : kStage; };
    EXPECT_EQ(slot_after_defeat(newest, continued_from, kStage, stage_of), wanted)
        << "newest " << newest << ", continued from " << continued_from;
  }
}

TEST(Playthrough, EachLimitOfTheBalanceIsNoticed) {
  // A result left at its defaults counts as a defeat.
  const BattleResult lost;
  // Thirty equal fights, so that an average over them is the very value given.
  const auto fights = [](double share, int rounds) {
    return std::vector<BattleResult>(30, {.won = true, .rounds = rounds, .damage_taken = share});
  };
  const auto bosses_down_to = [](double lowest, double last) {
    std::vector<StageRecord> stages;
    for (const int story : {13, 42, 96}) {
      const double low = story == 96 ? last : lowest;
      stages.push_back({.story = story, .bosses = {{.won = true, .lowest_hp = low}}});
    }
    // Three rounds and a damage of 0.1 pass at story 96, where the list below has 1 round and 0.07
    // complained of. The bosses thus stay the only thing that these stages are judged by.
    stages.back().fights =
        std::vector<BattleResult>(30, {.won = true, .rounds = 3, .damage_taken = 0.1});
    return stages;
  };
  // Each row breaks a single limit, as ElementsAre with one matcher refuses a second complaint. A
  // new row must therefore keep within all the other limits.
  const std::pair<std::vector<StageRecord>, std::string> broken[] = {
      {{{.story = 3, .bosses = {lost}}}, "opening"},
      {{{.story = 5, .fights = {{.won = true, .rounds = 3, .worst_plain_round = 0.51}}}},
       "one round"},
      {{{.story = 42, .extra_fights = 21}}, "21 extra"},
      {{{.story = 46, .level = 26}}, "level 26"},
      {{{.story = 91, .level = 34}}, "level 34"},
      {{{.story = 60, .fights = fights(0.01, 3)}}, "next to nothing"},
      {{{.story = 60, .fights = fights(0.2, 0)}}, "at once"},
      {{{.story = 96, .fights = fights(0.07, 3)}}, "cost little"},
      {{{.story = 96, .fights = fights(0.2, 1)}}, "short"},
      {{{.story = 9, .bosses = {lost}}, {.story = 60, .bosses = {lost, lost}}}, "lost 3 times"},
      {bosses_down_to(0.95, 0.55), "the bosses"},
      {bosses_down_to(0.6, 0.75), "the last bosses"},
  };
  for (const auto& [stages, complaint] : broken) {
    EXPECT_THAT(imbalances(stages), ElementsAre(HasSubstr(complaint))) << complaint;
  }
  // The counterpart of the rows above, one notch within each limit: level 35 where 34 is too low,
  // a damage of 0.02 against 0.01, 1 round against 0, 20 extra fights against 21, and two defeats
  // against three.
  const StageRecord at_the_limits{.story = 91,
                                  .level = 35,
                                  .fights = fights(0.02, 1),
                                  .extra_fights = 20,
                                  .bosses = {lost, lost}};
  EXPECT_THAT(imbalances({at_the_limits}), IsEmpty());
  // A plain round may cost 0.5 but not 0.51; the worst round of 0.9 beside it draws no complaint.
  const StageRecord opening_at_its_limit{
      .story = 12, .fights = {{.won = true, .worst_round = 0.9, .worst_plain_round = 0.5}}};
  EXPECT_THAT(imbalances({opening_at_its_limit}), IsEmpty());
  EXPECT_THAT(imbalances(bosses_down_to(0.8, 0.7)), IsEmpty());
}

}  // namespace
}  // namespace drive

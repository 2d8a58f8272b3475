/*
 * Chooses the party's next goal and asks the atlas for the way there. The story's way must exist,
 * while rest and detours are optional and are judged by the store: HP and MP, gold, room in the
 * bag and chests taken. The atlas keeps its floors between calls, so look_around() has to follow a
 * change of the maps.
 */
#include "drive/playthrough/errands.h"

#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/facility_hands.h"
#include "drive/playthrough/first_aid.h"
#include "explore/town/facility_overlays.h"
#include "scripts/conversation_numbers.h"
#include "scripts/dungeon/treasure.h"

namespace drive {
namespace {

using namespace tarnwick;

// How many steps out of its way the party goes.
constexpr int kStepsForBusiness = 250;
constexpr int kStepsForRest = 200;
constexpr int kStepsForChest = 130;
constexpr int kHastyStepsForChest = 50;
constexpr int kStepsForCrystal = 50;
constexpr int kStepsForHiddenItem = 25;
constexpr int kStepsForSmallTalk = 20;

/// Below this, a crystal is worth its detour.
constexpr Fitness kFresh{.hp = 0.7, .mp = 0.7};

// A keeper's conversation number is also its facility's value; other numbers simply match no
// facility.
bool is_keeper_of(const TalkTarget& target, Facility facility) {
  return Facility{target.conversation} == facility;
}

}  // namespace

Errands::Errands(Player& player, Temper temper)
    : store_(player.store), temper_(temper), atlas_(player) {}

Way Errands::way_of_the_story() {
  const auto way = atlas_.find_way(story_destinations(store_.get(key::story_flg)),
                                   {.warps = affordable_warps(store_)});
  if (!way) throw Failure("nothing that can be reached carries the story on");
  return *way;
}

// Looks for help on foot within 200 steps first, then at any distance with warps. If the second
// way takes 340 steps and the story's nearest goal lies in a town within 340, there is no way to
// rest, and the party goes on.
std::optional<Way> Errands::way_to_rest() {
  const auto helps = [this](const TalkTarget& target) {
    // With a member knocked out, crystals and inns are no help, which leaves a church where a
    // revival can be paid.
    if (is_healing_crystal(target)) return knocked_out(store_).empty();
    return (is_keeper_of(target, Facility::kInn) || is_keeper_of(target, Facility::kChurch)) &&
           has_business_at(store_, target);
  };
  const std::vector<Destination> places = targets_where(helps);
  // A warp looks short, but the whole way back has to be walked again.
  const std::optional<Way> on_foot = atlas_.find_way(places, {.steps = kStepsForRest});
  if (on_foot) return on_foot;
  std::optional<Way> way = atlas_.find_way(places, {.warps = affordable_warps(store_)});
  // A town that the story comes to sooner has beds too: its greeting is no reason to turn back.
  if (way && story_reaches_town_within(way->steps)) return std::nullopt;
  return way;
}

// Looks at the story's nearest goal only; a town behind it does not count.
bool Errands::story_reaches_town_within(int steps) {
  const auto way = atlas_.find_way(story_destinations(store_.get(key::story_flg)),
                                   {.steps = steps, .warps = affordable_warps(store_)});
  return way && map_kind(map_of(way->destination)) == MapKind::kTown;
}

// The order of the interests decides, not the distance between them: a thorough party goes to a
// chest 100 steps away before a shop 5 steps away. Within one interest the nearest target wins.
std::optional<Way> Errands::detour() {
  const bool thorough = temper_ == Temper::kThorough;
  const bool tired = knocked_out(store_).empty() && !is_fit(store_, kFresh);
  const auto crystal = [&](const TalkTarget& target) {
    return tired && is_healing_crystal(target);
  };
  const auto stranger = [&](const TalkTarget& target) {
    return thorough && is_small_talk(target) && !spoken_to_.contains(&target);
  };
  const auto hidden_item = [&](const TalkTarget& target) {
    return thorough && is_hidden_item(target) && is_untaken(target);
  };
  const auto chest = [&](const TalkTarget& target) {
    return is_chest(target) && is_untaken(target);
  };
  const auto keeper = [&](const TalkTarget& target) {
    return (thorough || !is_keeper_of(target, Facility::kQuestBoard)) &&
           has_business_at(store_, target);
  };
  // What is found comes before the shops, where it is spent.
  const std::pair<int, TargetFilter> interests[] = {
      {kStepsForCrystal, crystal},        {kStepsForSmallTalk, stranger},
      {kStepsForHiddenItem, hidden_item}, {thorough ? kStepsForChest : kHastyStepsForChest, chest},
      {kStepsForBusiness, keeper},
  };
  for (const auto& [steps, wanted] : interests) {
    if (auto way = nearby(steps, wanted)) return way;
  }
  return std::nullopt;
}

void Errands::note_visit(const TalkTarget& target) {
  spoken_to_.insert(&target);
  // The visit should have marked the treasure as taken in the store. Treasure that the bag has no
  // room for does not count as untaken, and so raises no Failure here.
  if (conversations::treasure_number(target.conversation) && is_untaken(target)) {
    throw Failure(target.line.place() + ": the treasure was not handed over");
  }
}

std::optional<Way> Errands::nearby(int steps, const TargetFilter& wanted) {
  const Situation& now = floor().situation();
  const auto wanted_here = [&](const TalkTarget& target) {
    // The filter comes last, because is_untaken() throws for a treasure target that holds nothing
    // at the present stage.
    return target.map == now.map && target.when.story.contains(now.story) && wanted(target);
  };
  return atlas_.find_way(targets_where(wanted_here), {.steps = steps, .same_map = true});
}

// The target must have a treasure number, as it is read unchecked; the callers test that first.
bool Errands::is_untaken(const TalkTarget& target) const {
  if (store_.get(key::chest(target.map, *conversations::treasure_number(target.conversation))) != 0)
    return false;
  const Treasure* content =
      find_treasure(target.map, target.conversation, store_.get(key::story_flg));
  if (!content) throw Failure(target.line.place() + ": nothing is in it");
  // Contents of other kinds do not go into the bag, so a full one is no obstacle to them.
  const bool takes_room =
      content->kind == Treasure::Kind::kItem || content->kind == Treasure::Kind::kRareItem;
  return !takes_room || bag_has_room(store_, content->value);
}

}  // namespace drive

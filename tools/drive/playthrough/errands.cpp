#include "drive/playthrough/errands.h"

#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/facility_hands.h"
#include "drive/playthrough/first_aid.h"
#include "explore/town/facility_overlays.h"
#include "scripts/dungeon/treasure.h"

namespace drive {
namespace {

using namespace tarnwick;

// How many steps out of its way the party goes.
constexpr int kStepsForBusiness = 250;
constexpr int kStepsForChest = 130;
constexpr int kStepsForCrystal = 50;
constexpr int kStepsForHiddenItem = 25;
constexpr int kStepsForSmallTalk = 20;

/// Below this, a crystal is worth its detour.
constexpr Fitness kFresh{.hp = 0.7, .mp = 0.7};

bool is_keeper_of(const TalkTarget& target, Facility facility) {
  return Facility{target.conversation} == facility;
}

}  // namespace

Errands::Errands(Player& player) : store_(player.store), atlas_(player) {}

Way Errands::way_of_the_story() {
  const auto way = atlas_.find_way(story_destinations(store_.get(key::story_flg)),
                                   {.warps = affordable_warps(store_)});
  if (!way) throw Failure("nothing that can be reached carries the story on");
  return *way;
}

std::optional<Way> Errands::way_to_rest() {
  const auto helps = [this](const TalkTarget& target) {
    if (is_healing_crystal(target)) return knocked_out(store_).empty();
    return (is_keeper_of(target, Facility::kInn) || is_keeper_of(target, Facility::kChurch)) &&
           has_business_at(store_, target);
  };
  return atlas_.find_way(targets_where(helps), {.warps = affordable_warps(store_)});
}

std::optional<Way> Errands::detour() {
  const bool wants_crystal = knocked_out(store_).empty() && !is_fit(store_, kFresh);
  // What is found or earned comes before the shops, where it is spent.
  const std::pair<int, TargetFilter> interests[] = {
      {kStepsForCrystal, [&](auto& target) { return wants_crystal && is_healing_crystal(target); }},
      {kStepsForSmallTalk,
       [&](auto& target) { return is_small_talk(target) && !spoken_to_.contains(&target); }},
      {kStepsForHiddenItem,
       [&](auto& target) { return is_hidden_item(target) && is_untaken(target); }},
      {kStepsForChest, [&](auto& target) { return is_chest(target) && is_untaken(target); }},
      {kStepsForBusiness, [&](auto& target) { return has_business_at(store_, target); }},
  };
  for (const auto& [steps, wanted] : interests) {
    if (auto way = nearby(steps, wanted)) return way;
  }
  return std::nullopt;
}

std::optional<Way> Errands::nearby(int steps, const TargetFilter& wanted) {
  const Situation& now = floor().situation();
  const auto wanted_here = [&](const TalkTarget& target) {
    return target.map == now.map && target.when.story.contains(now.story) && wanted(target);
  };
  return atlas_.find_way(targets_where(wanted_here), {.steps = steps, .same_map = true});
}

bool Errands::is_untaken(const TalkTarget& target) const {
  if (store_.get(key::chest(target.map, *treasure_number(target.conversation))) != 0) return false;
  const Treasure* content =
      find_treasure(target.map, target.conversation, store_.get(key::story_flg));
  if (!content) throw Failure(target.line.place() + ": nothing is in it");
  const bool takes_room =
      content->kind == Treasure::Kind::kItem || content->kind == Treasure::Kind::kRareItem;
  return !takes_room || bag_has_room(store_, content->value);
}

}  // namespace drive

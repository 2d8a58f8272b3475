/*
 * Picks the talk targets and events that matter to the player out of the maps' tables, and sorts
 * targets by their conversation numbers. The destinations found are pointers into those tables,
 * not copies, so the tables must outlive them.
 */
#include "drive/playthrough/destinations.h"

#include <algorithm>
#include <variant>

#include "explore/script/rehearsal.h"
#include "scripts/conversation_numbers.h"

namespace drive {
namespace {

using namespace tarnwick;

constexpr std::array kMapKinds = {MapKind::kTown, MapKind::kDungeon, MapKind::kField};

// Conversation numbers, as talk_targets.tsv explains them.
constexpr int kFirstStoryTalk = 100;
constexpr int kHealingCrystal = 199;
constexpr int kFirstHiddenItem = 300;

// Rehearses the script of each event and keeps those in which a battle occurs. Talks are passed
// over before any rehearsal.
std::vector<script::Opening> openings_of_battles() {
  std::vector<script::Opening> found;
  for (const MapKind kind : kMapKinds) {
    for (const script::Opening& opening : script::openings(kind)) {
      if (opening.is_event && !rehearse(opening).all<script::Battle>().empty()) {
        found.push_back(opening);
      }
    }
  }
  return found;
}

}  // namespace

std::vector<Destination> story_destinations(int story) {
  std::vector<Destination> found =
      targets_where([story](const TalkTarget& target) { return target.carries_story(story); });
  for (const MapKind kind : kMapKinds) {
    for (const MapEvent& event : map_tables(kind).events) {
      if (event.marks_stage(story)) found.emplace_back(&event);
    }
  }
  return found;
}

std::vector<Destination> targets_where(const TargetFilter& wanted) {
  std::vector<Destination> found;
  for (const MapKind kind : kMapKinds) {
    for (const TalkTarget& target : map_tables(kind).talk_targets) {
      if (wanted(target)) found.emplace_back(&target);
    }
  }
  return found;
}

// The battles are gathered at the first call and kept. An event matches by map and conversation
// together; a talk target is never one, even if a fight follows it.
bool leads_to_battle(const Destination& destination) {
  static const std::vector<script::Opening> battles = openings_of_battles();
  const auto* event = std::get_if<const MapEvent*>(&destination);
  return event && std::ranges::any_of(battles, [event](const script::Opening& opening) {
           return opening.situation.map == (*event)->map &&
                  opening.conversation == (*event)->conversation;
         });
}

int map_of(const Destination& destination) {
  return std::visit([](const auto* place) { return place->map; }, destination);
}

// Treasure is told apart by number alone: one at 299 would be a chest, one at 300 is a hidden
// item. No target is both.
bool is_chest(const TalkTarget& target) {
  return conversations::treasure_number(target.conversation) &&
         target.conversation < kFirstHiddenItem;
}

bool is_hidden_item(const TalkTarget& target) {
  return conversations::treasure_number(target.conversation) && !is_chest(target);
}

bool is_healing_crystal(const TalkTarget& target) { return target.conversation == kHealingCrystal; }

// Story talks begin at 100, so 99 is the last number that can be small talk.
bool is_small_talk(const TalkTarget& target) {
  return target.conversation < kFirstStoryTalk && map_kind(target.map) != MapKind::kDungeon;
}

}  // namespace drive

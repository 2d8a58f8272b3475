/*
 * Answers who blocks the party in two forms: a test of one tile, and a list of feet. Both first
 * narrow the rows to those that fit the situation, and they share the test for a speaker, so a
 * change to it reaches both.
 */
#include "explore/in_the_way.h"

#include <algorithm>

namespace tarnwick {
namespace {

bool is_speaker(const TalkTarget* target) { return target->kind == TargetKind::kPerson; }

}  // namespace

bool stands_in_the_way(const MapPerson& person) {
  return person.layout == MapPerson::kWalkerLayout && !person.hidden;
}

std::array<MapPoint, 2> covered_tiles(MapPoint feet) {
  return {feet, stepped(feet, Direction::kUp)};
}

bool covers(MapPoint feet, MapPoint tile) {
  const auto tiles = covered_tiles(feet);
  return std::ranges::find(tiles, tile) != tiles.end();
}

bool dungeon_speaker_blocks(const Situation& now, MapPoint tile) {
  // The speaker's position is taken as his feet, so he blocks that tile and the one above it.
  return std::ranges::any_of(rows_for(map_tables(MapKind::kDungeon).talk_targets, now),
                             [tile](const TalkTarget* target) {
                               return is_speaker(target) && covers(target->position, tile);
                             });
}

std::vector<MapPoint> feet_in_the_way(MapKind kind, const Situation& now) {
  const MapTables& tables = map_tables(kind);
  std::vector<MapPoint> feet;
  for (const MapPerson* person : rows_for(tables.people, now)) {
    if (stands_in_the_way(*person)) feet.push_back(person->position);
  }
  // Nothing removes duplicates: someone with a row in both tables has his feet listed twice.
  if (kind == MapKind::kDungeon) {
    for (const TalkTarget* target : rows_for(tables.talk_targets, now)) {
      if (is_speaker(target)) feet.push_back(target->position);
    }
  }
  return feet;
}

}  // namespace tarnwick

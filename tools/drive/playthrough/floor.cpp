/*
 * Turns a map's walls and the table rows that hold in a situation into a grid of open, solid and
 * end tiles, then finds shortest walks on it. The floor is laid in layers, each of which heeds
 * what the earlier ones left. A search then floods the finished grid once from its start, and
 * distances and paths are read from the marks it leaves.
 */
#include "drive/playthrough/floor.h"

#include <algorithm>

#include "engine/tmx.h"
#include "explore/walker.h"

namespace drive {

using namespace tarnwick;

TileGrid<Ground> read_walls(const engine::TileMapData& tiles) {
  TileGrid<Ground> walls(tiles.columns, tiles.rows, Ground::kOpen);
  for (int row = 0; row < tiles.rows; ++row) {
    for (int column = 0; column < tiles.columns; ++column) {
      const MapPoint tile = walls.point(column, row);
      if (tiles.blocks("meta", to_vec(tile))) walls[tile] = Ground::kSolid;
    }
  }
  return walls;
}

Floor::Floor(TileGrid<Ground> walls, const Situation& situation)
    : situation_(situation), ground_(std::move(walls)) {
  // People come first, because triggers and exits are laid only on tiles that are not solid by
  // then.
  place_people();
  place_triggers();  // Before the exits: on a tile that is both, the event wins.
  place_exits();
}

const MapTables& Floor::tables() const { return map_tables(map_kind(situation_.map)); }

std::vector<MapPoint> Floor::treadable(const Tiles& tiles) const {
  std::vector<MapPoint> found;
  for (int column = 0; column < ground_.columns(); ++column) {
    // A column has the same x in every row, so its bottom tile can answer for all of them.
    if (!tiles.x.contains(ground_.point(column, 0).x)) continue;
    for (int row = 0; row < ground_.rows(); ++row) {
      const MapPoint tile = ground_.point(column, row);
      if (ground_[tile] != Ground::kSolid && tiles.y.contains(tile.y)) found.push_back(tile);
    }
  }
  return found;
}

void Floor::place_people() {
  const auto occupy = [this](MapPoint feet) {
    for (const MapPoint tile : {feet, stepped(feet, Direction::kUp)}) {
      // The upper of the two tiles may lie beyond the map's edge.
      if (ground_.contains(tile)) ground_[tile] = Ground::kSolid;
    }
  };
  for (const MapPerson* person : rows_for(tables().people, situation_)) {
    if (person->layout == MapPerson::kWalkerLayout && !person->hidden) occupy(person->position);
  }
  if (map_kind(situation_.map) != MapKind::kDungeon) return;
  for (const TalkTarget* target : rows_for(tables().talk_targets, situation_)) {
    if (target->kind == TargetKind::kPerson) occupy(target->position);
  }
}

void Floor::place_triggers() {
  for (const MapEvent* event : rows_for(tables().events, situation_)) {
    // An event that is not bound to any x marks no tile and becomes the greeting. Only the first
    // such row is kept.
    if (!event->tiles.x.is_any()) {
      for (const MapPoint tile : treadable(event->tiles)) ground_[tile] = Ground::kEnd;
    } else if (!greeting_) {
      greeting_ = event;
    }
  }
}

void Floor::place_exits() {
  for (const MapExit* exit : rows_for(tables().exits, situation_)) {
    for (const MapPoint tile : treadable(exit->tiles)) {
      // The tile ends a walk in any case, but it is listed only if it was still open. An event or
      // an earlier exit on the same tile therefore keeps its claim.
      if (std::exchange(ground_[tile], Ground::kEnd) == Ground::kOpen && exit->kind) {
        exits_.push_back({tile, exit});
      }
    }
  }
}

Walks::Walks(const Floor& floor, MapPoint start)
    : marks_(floor.grid().columns(), floor.grid().rows(), {}) {
  // A start on an end tile stays unmarked but is still queued. The flood can thus leave it and
  // mark it from a neighbour with 2 steps.
  if (floor.ground(start) == Ground::kOpen) marks_[start].steps = 0;
  std::vector<std::pair<MapPoint, int>> queue{{start, 0}};
  for (size_t next = 0; next < queue.size(); ++next) {
    // Copied, since adding to the queue may move its elements.
    const auto [from, steps] = queue[next];
    for (const Direction direction : kDirections) {
      const MapPoint tile = stepped(from, direction);
      const Ground ground = floor.ground(tile);
      // The queue runs in order of steps, so the first mark on a tile is the shortest. Tiles off
      // the map count as solid, which keeps the index in range.
      if (ground == Ground::kSolid || marks_[tile].steps >= 0) continue;
      marks_[tile] = {static_cast<std::int16_t>(steps + 1), static_cast<std::uint8_t>(direction)};
      if (ground == Ground::kOpen) queue.emplace_back(tile, steps + 1);
    }
  }
}

std::optional<int> Walks::steps_to(MapPoint tile) const {
  if (!marks_.contains(tile) || marks_[tile].steps < 0) return std::nullopt;
  return marks_[tile].steps;
}

// Filled from the back by undoing each tile's last step. From an exit with open ground above, the
// path back onto it is up, then down. An unreachable tile throws.
Path Walks::path_to(MapPoint tile) const {
  Path path(static_cast<size_t>(steps_to(tile).value()));
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    *step = static_cast<Direction>(marks_[tile].last_step);
    tile = stepped(tile, *step, -1);
  }
  return path;
}

}  // namespace drive

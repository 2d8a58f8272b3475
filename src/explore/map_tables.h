// What stands where on the maps: the eight tables that towns, dungeons and the field each have.
// Nothing here needs a scene. docs/content/map-tables.md tells how to change them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/data.h"
#include "core/types.h"
#include "core/walking.h"
#include "explore/condition.h"

namespace base {
class Row;
}

namespace tarnwick {

/// A row of entries.tsv: a way into a map.
struct MapEntry {
  NumberSet numbers;  ///< `entry`. Mostly one number; the first row that holds a number counts.
  int map = 0;
  int area = 0;
  MapPoint start;  ///< `x`, `y`.
  Direction facing = Direction::kDown;
  base::Line line;
};

/// The columns `map`, `area` and `when`, with which every other table begins.
struct MapRow {
  int map = 0;
  Condition when;  ///< The `area` column is part of it.
  base::Line line;

  [[nodiscard]] bool holds(const Situation& now) const { return map == now.map && when.holds(now); }
  /// Whether the row is a step of the story at that stage, not something that is there for long.
  [[nodiscard]] bool marks_stage(int story) const;
};

/// The layer of a layout's tile map whose tiles block the way.
inline constexpr std::string_view kWallLayer = "meta";

/// A row of layouts.tsv.
struct MapLayout : MapRow {
  std::string tiles;  ///< The tile map; its layer `kWallLayer` blocks the way.
  std::string cover;  ///< The tile map drawn above the party, or empty.
};

/// A row of people.tsv: a character who stays where he is and animates by himself.
struct MapPerson : MapRow {
  static constexpr int kWalkerLayout = 1;

  int number = 0;
  std::string character;  ///< The stem of the pictures, such as "npc5".
  Direction facing = Direction::kDown;
  MapPoint position;
  int layout = kWalkerLayout;  ///< How `Human` cuts the frames.
  std::optional<int> z;        ///< The draw order, if not the usual one.
  bool hidden = false;
};

/// A figure that scripts can move.
struct Actor {
  int number = 0;
  /// A character ("npc13", "pc3") or a picture ("ship.png"); "{}" stands for the frame number.
  std::string look;
  Direction facing = Direction::kDown;
  MapPoint position;
  int z = 0;
  bool hidden = false;
  int frames = 0;  ///< If not 0, it cycles through that many pictures from the start.
  /// Fixed to the middle of the screen, whatever its position. In actors.tsv, x is "screen".
  bool on_screen = false;

  [[nodiscard]] bool is_character() const { return look.find('.') == std::string::npos; }
};

/// A row of actors.tsv.
struct MapActor : MapRow {
  Actor actor;
};

/// A row of chests.tsv. It only draws the chest; opening it is a talk target.
struct MapChest : MapRow {
  int number = 0;
  MapPoint position;
};

/// A row of talk_targets.tsv.
struct TalkTarget : MapRow {
  enum class Marker { kTalk, kNotice };

  int conversation = 0;
  /// "person", "counter" or "item" are faced; a "spot" is stood on, and has no kind.
  std::optional<TargetKind> kind;
  MapPoint position;
  int last_page = 1;
  Marker marker = Marker::kTalk;  ///< "talk" or "notice".
  /// Where the marker shows: over a person's head, 90 px above his feet; 50 px above a chest.
  MapPoint marker_position;
  FarReach reach;  ///< "sides": also faced from two tiles to the left or right.

  /// Whether it is a talk of the story that waits for that stage.
  [[nodiscard]] bool carries_story(int story) const;
};

/// The columns `x` and `y` of a table whose rows cover several tiles.
struct Tiles {
  NumberSet x;
  NumberSet y;

  [[nodiscard]] bool contains(MapPoint point) const {
    return x.contains(point.x) && y.contains(point.y);
  }
};

/// A row of exits.tsv.
struct MapExit : MapRow {
  Tiles tiles;
  /// `scene`: "town", "dungeon" or "field"; none for "back", the way out of the GPS room.
  std::optional<MapKind> kind;
  int entry = 0;
  std::string_view sound;  ///< The file for "stairs" or "shrine"; empty for "-".
};

/// A row of events.tsv.
struct MapEvent : MapRow {
  Tiles tiles;
  int conversation = 0;
  int last_page = 1;
};

struct MapTables {
  std::vector<MapEntry> entries;
  std::vector<MapLayout> layouts;
  std::vector<MapPerson> people;
  std::vector<MapActor> actors;
  std::vector<MapChest> chests;
  std::vector<TalkTarget> talk_targets;
  std::vector<MapExit> exits;
  std::vector<MapEvent> events;

  // Each answers null when there is none.
  [[nodiscard]] const MapEntry* find_entry(int number) const;
  [[nodiscard]] const MapLayout* find_layout(const Situation& now) const;
  [[nodiscard]] const MapExit* find_exit(const Situation& now, MapPoint leader) const;
  [[nodiscard]] const MapEvent* find_event(const Situation& now, MapPoint leader) const;
  /// What a leader with that frame code faces or stands on. Taken treasure is no target.
  [[nodiscard]] const TalkTarget* find_target(const Situation& now, MapPoint leader,
                                              int frame_code) const;
};

/// "towns/", "dungeons/" or "field/".
[[nodiscard]] std::string_view data_folder(MapKind kind);

/// The file of a name below data/, such as "towns/people.tsv", or null.
using DataFinder = std::function<const base::DataFile*(std::string_view name)>;

/// The tables of `kind` from the files that `find` gives. A kind that has no use for a table may
/// leave its file out.
[[nodiscard]] MapTables read_map_tables(MapKind kind, const DataFinder& find);

/// The embedded tables, read when first asked for.
[[nodiscard]] const MapTables& map_tables(MapKind kind);

/// The rows that hold now, in table order.
template <typename Row>
[[nodiscard]] std::vector<const Row*> rows_for(const std::vector<Row>& table,
                                               const Situation& now) {
  std::vector<const Row*> rows;
  for (const Row& row : table) {
    if (row.holds(now)) rows.push_back(&row);
  }
  return rows;
}

/// The first three columns of a row, for the tables that only one kind of map has.
[[nodiscard]] MapRow parse_map_row(const base::Row& row);

/// "up", "down", "left" or "right".
[[nodiscard]] std::optional<Direction> parse_direction(std::string_view word);
/// "town", "dungeon" or "field".
[[nodiscard]] std::optional<MapKind> parse_map_kind(std::string_view word);

}  // namespace tarnwick

/*
 * Turns the rows of the data tables into typed records and answers which record applies to a
 * situation and a tile. Each table has its own parser, built from shared cell readers;
 * read_map_tables runs them over the files of one kind of map, and map_tables keeps one finished
 * set per kind. The find functions then search those vectors by map, condition and the leader's
 * position. Their answers point into the vectors, so the row order decides between overlapping
 * rows and the vectors must not change while an answer is in use.
 */
#include "explore/map_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "base/table.h"
#include "core/keys.h"
#include "core/sounds.h"
#include "scripts/conversation_numbers.h"

namespace tarnwick {
namespace {

using base::Row;

// A column that is absent counts the same as a cell with "-", so a table may leave out a column
// that is read through this test.
bool filled(const Row& row, std::string_view column) {
  return row.has(column) && row.cell(column) != "-";
}

std::optional<int> optional_number(const Row& row, std::string_view column) {
  if (!filled(row, column)) return std::nullopt;
  return row.integer(column);
}

NumberSet numbers(const Row& row, std::string_view column) {
  return {row.cell(column), row.line()};
}

MapPoint position(const Row& row) { return {row.integer("x"), row.integer("y")}; }

Tiles tiles(const Row& row) { return {numbers(row, "x"), numbers(row, "y")}; }

// An empty cell means down, while a misspelt word is an error. The dereference at the end relies
// on row.fail not returning.
Direction facing(const Row& row) {
  if (!filled(row, "facing")) return Direction::kDown;
  const auto direction = parse_direction(row.cell("facing"));
  if (!direction) row.fail(fmt::format("\"{}\" is no direction", row.cell("facing")));
  return *direction;
}

MapEntry parse_entry(const Row& row) {
  return {numbers(row, "entry"), row.integer("map"), row.integer("area"),
          position(row),         facing(row),        row.line()};
}

MapLayout parse_layout(const Row& row) {
  return {parse_map_row(row), row.text("tiles"), filled(row, "cover") ? row.text("cover") : ""};
}

MapPerson parse_person(const Row& row) {
  return {parse_map_row(row), row.integer("number"), row.text("character"),     facing(row),
          position(row),      row.integer("layout"), optional_number(row, "z"), row.flag("hidden")};
}

MapActor parse_actor(const Row& row) {
  // The word has to be recognised before position() is called, which would read x as an integer.
  // For such an actor neither x nor y is read as a number, and its position stays at the default.
  const bool on_screen = row.cell("x") == "screen";
  return {parse_map_row(row),
          {row.integer("number"), row.text("look"), facing(row),
           on_screen ? MapPoint{} : position(row), row.integer("z"), row.flag("hidden"),
           optional_number(row, "frames").value_or(0), on_screen}};
}

MapChest parse_chest(const Row& row) {
  return {parse_map_row(row), row.integer("number"), position(row)};
}

// The values are listed in the order of TalkTarget's fields, so a field added there needs its
// value at the same place here. A "spot" becomes an empty kind, which find_target takes as a place
// to stand on.
TalkTarget parse_target(const Row& row) {
  using Marker = TalkTarget::Marker;
  return {parse_map_row(row),
          row.integer("conversation"),
          row.choice<std::optional<TargetKind>>("kind", {{"person", TargetKind::kPerson},
                                                         {"counter", TargetKind::kCounter},
                                                         {"item", TargetKind::kItem},
                                                         {"spot", std::nullopt}}),
          position(row),
          row.integer("last_page"),
          row.choice<Marker>("marker", {{"talk", Marker::kTalk}, {"notice", Marker::kNotice}}),
          {row.integer("marker_x"), row.integer("marker_y")},
          row.choice<FarReach>("reach", {{"-", {}}, {"sides", {.right = true, .left = true}}})};
}

MapExit parse_exit(const Row& row) {
  const auto kind = parse_map_kind(row.cell("scene"));
  // "back" is the one word without a map kind that is accepted. Its entry column is not read, and
  // the entry stays 0.
  if (!kind && row.cell("scene") != "back") row.fail("scene: town, dungeon, field or back");
  return {parse_map_row(row), tiles(row), kind, kind ? row.integer("entry") : 0,
          row.choice<std::string_view>(
              "sound", {{"stairs", sound::kStairs}, {"shrine", sound::kShrine}, {"-", ""}})};
}

MapEvent parse_event(const Row& row) {
  return {parse_map_row(row), tiles(row), row.integer("conversation"), row.integer("last_page")};
}

// Gives a pointer to the first row that passes, or null. The caller must pass rows that outlive
// the answer, as it points into them.
template <typename Rows, typename Test>
auto first_row(Rows&& rows, Test test) {
  const auto found = std::ranges::find_if(rows, test);
  return found == rows.end() ? nullptr : &*found;
}

// A target whose conversation has no treasure number does not count as taken, nor does any target
// when the situation has no store. The key uses now.map, so the caller first checks that the row
// belongs to that map.
bool is_taken(const TalkTarget& target, const Situation& now) {
  const auto treasure = conversations::treasure_number(target.conversation);
  return treasure && now.store && now.store->get(key::chest(now.map, *treasure)) != 0;
}

}  // namespace

// True for a row that ends with this stage and began at most one stage before it. At story 5, a
// row for 5 alone or for 4 to 5 passes; 3 to 5 began too early, 5 to 6 goes on too long, and a set
// of several ranges fails.
bool MapRow::marks_stage(int story) const {
  const NumberSet& stages = when.story;
  return stages.contains(story) && !stages.contains(story + 1) && stages.ranges().size() == 1 &&
         stages.first() >= story - 1;
}

bool TalkTarget::carries_story(int story) const {
  // The integer division picks conversations 100 to 199: 137 / 100 is 1, while 99 gives 0 and 200
  // gives 2.
  constexpr int kStoryConversations = 100;
  return conversation / kStoryConversations == 1 && marks_stage(story);
}

const MapEntry* MapTables::find_entry(int number) const {
  return first_row(entries, [&](const MapEntry& row) { return row.numbers.contains(number); });
}

const MapLayout* MapTables::find_layout(const Situation& now) const {
  return first_row(layouts, [&](const MapLayout& row) { return row.holds(now); });
}

// Where two exits that hold share a tile, the upper row wins, so a special case belongs above the
// general one.
const MapExit* MapTables::find_exit(const Situation& now, MapPoint leader) const {
  return first_row(
      exits, [&](const MapExit& row) { return row.holds(now) && row.tiles.contains(leader); });
}

const MapEvent* MapTables::find_event(const Situation& now, MapPoint leader) const {
  return first_row(
      events, [&](const MapEvent& row) { return row.holds(now) && row.tiles.contains(leader); });
}

// Here the lowest row wins, the reverse of the other searches: a row added further down takes
// precedence over an earlier one that is reached from the same tile.
const TalkTarget* MapTables::find_target(const Situation& now, MapPoint leader,
                                         int frame_code) const {
  // The last row first. Written with iterators, as clang 14 cannot build a reversed view of
  // these rows over GCC 12's library.
  const auto found =
      std::find_if(talk_targets.rbegin(), talk_targets.rend(), [&](const TalkTarget& row) {
        if (!row.holds(now)) return false;
        // A target with a kind is judged by the leader's tile, his frame code and the row's reach.
        // One without a kind needs him exactly on its position, whichever way he looks.
        const bool reached =
            row.kind ? bikuriCheck(leader, frame_code, row.position, *row.kind, row.reach)
                     : leader == row.position;
        // Taken treasure is passed over without ending the search, so a row above it can still
        // answer.
        return reached && !is_taken(row, now);
      });
  return found == talk_targets.rend() ? nullptr : &*found;
}

std::string_view data_folder(MapKind kind) {
  if (kind == MapKind::kTown) return "towns/";
  return kind == MapKind::kDungeon ? "dungeons/" : "field/";
}

MapTables read_map_tables(MapKind kind, const DataFinder& find) {
  const auto read = [&](std::string_view table, auto parse) {
    // The element type follows from what the parser returns, so one lambda serves all the tables.
    std::vector<std::invoke_result_t<decltype(parse), const Row&>> rows;
    const base::DataFile* file = find(fmt::format("{}{}.tsv", data_folder(kind), table));
    // A table without a file is simply empty, and searches in it find nothing.
    if (file == nullptr) return rows;
    for (const Row& row : base::Table(*file)) rows.push_back(parse(row));
    return rows;
  };
  // The order must match the members of MapTables, since the values are assigned by position.
  return {read("entries", parse_entry), read("layouts", parse_layout),
          read("people", parse_person), read("actors", parse_actor),
          read("chests", parse_chest),  read("talk_targets", parse_target),
          read("exits", parse_exit),    read("events", parse_event)};
}

// The first call reads the tables of all three kinds, whichever is asked for, so an error in the
// field's files can show up when a town is entered. Later calls return the same objects, which
// keeps pointers to their rows valid while the program runs.
const MapTables& map_tables(MapKind kind) {
  static const MapTables towns = read_map_tables(MapKind::kTown, base::find_data_file);
  static const MapTables dungeons = read_map_tables(MapKind::kDungeon, base::find_data_file);
  static const MapTables field = read_map_tables(MapKind::kField, base::find_data_file);
  if (kind == MapKind::kTown) return towns;
  return kind == MapKind::kDungeon ? dungeons : field;
}

MapRow parse_map_row(const base::Row& row) {
  MapRow start{row.integer("map"), parse_condition(row.cell("when"), row.line()), row.line()};
  // A filled area column replaces whatever area the parsed condition had; an empty one leaves it
  // as it was.
  if (filled(row, "area")) start.when.area = numbers(row, "area");
  return start;
}

std::optional<Direction> parse_direction(std::string_view word) {
  const auto named = std::ranges::find(kDirections, word, &NamedDirection::name);
  if (named == kDirections.end()) return std::nullopt;
  return named->direction;
}

// "back" gives none, like any unknown word, so parse_exit has to tell the two apart itself.
std::optional<MapKind> parse_map_kind(std::string_view word) {
  if (word == "town") return MapKind::kTown;
  if (word == "dungeon") return MapKind::kDungeon;
  if (word == "field") return MapKind::kField;
  return std::nullopt;
}

}  // namespace tarnwick

#include "bake/checks/dungeons.h"

#include <set>

#include "bake/checks/assets.h"
#include "base/table.h"
#include "battle/rules/columns.h"
#include "battle/rules/encounter.h"
#include "core/items.h"
#include "explore/dungeon/dungeon_tables.h"
#include "explore/field/vessels.h"
#include "explore/script/rehearsal.h"
#include "menu/map_layer.h"
#include "scripts/conversation_numbers.h"
#include "scripts/dungeon/treasure.h"

namespace bake {
namespace {

using namespace tarnwick;

void check_escapes(Report& report) {
  for (const Escape& escape : escapes()) {
    if (map_tables(escape.kind).find_entry(escape.entry)) continue;
    report.problem("{}: {}entries.tsv has no entry {}", escape.line.place(),
                   data_folder(escape.kind), escape.entry);
  }
}

/// Every chest holds something, and every treasure can be found.
void check_treasure(Report& report) {
  std::set<const Treasure*> found;
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon}) {
    for (const script::Opening& opening : script::openings(kind)) {
      if (!conversations::is_treasure(opening.conversation)) continue;
      const Situation& now = opening.situation;
      const Treasure* treasure = find_treasure(now.map, opening.conversation, now.story);
      if (!treasure) report.problem("{}: treasure.tsv has nothing for it", opening.line.place());
      found.insert(treasure);
    }
  }
  for (const Treasure& treasure : treasures()) {
    if (!found.contains(&treasure)) report.problem("{}: no map has it", treasure.line.place());
    const bool is_item =
        treasure.kind != Treasure::Kind::kMoney && treasure.kind != Treasure::Kind::kQuestEnd;
    if (is_item && find_item(treasure.value).name.japanese.empty()) {
      report.problem("{}: there is no item {}", treasure.line.place(), treasure.value);
    }
  }
}

/// The battle comes back at the same story progress, so another event must then come first.
void check_battle_return(const script::Opening& opening, const script::Battle& fight,
                         Report& report) {
  Situation after = opening.situation;
  const auto& row = battle::first_fitting(
      battle::story_fight_table(),
      [&](const battle::StoryFight& candidate) { return candidate.story.contains(after.story); });
  const MapTables& tables = map_tables(MapKind::kDungeon);
  const MapEntry* entry = tables.find_entry(row.entry);
  const MapEvent* next = nullptr;
  if (entry && entry->map == after.map) {
    after.entry = row.entry;
    after.area = entry->area;
    next = tables.find_event(after, fight.return_point);
  }
  if (!next || next->conversation == opening.conversation) {
    report.problem("{}: no other event follows its battle", opening.line.place());
  }
}

void check_story_battles(Report& report) {
  for (const script::Opening& opening : script::openings(MapKind::kDungeon)) {
    for (const auto& fight : script::rehearse(opening).all<script::Battle>()) {
      check_battle_return(opening, fight, report);
    }
  }
}

void check_pictures(const Folders& folders, Report& report) {
  for (const Vessel& vessel : vessels()) {
    std::vector<std::string> frames;
    for (int code = frame::kDown; code <= frame::kLast; ++code) {
      frames.push_back(fmt::format("{}_{}.png", vessel.look, code));
      require_picture(frames.back(), vessel.line.place(), folders, report);
    }
    // It turns and rocks in place, so every frame has the same middle.
    require_one_size(frames, vessel.line.place(), folders, report);
  }
  for (const MapEntry& entry : map_tables(MapKind::kField).entries) {
    require_picture(area_map_picture(entry.map, entry.area), entry.line.place(), folders, report);
  }
  for (const char* name : {"key_ue", "key_sita", "key_migi", "key_hidari", "btn_ok"}) {
    for (const char* ending : {".png", "_pushed.png"}) {
      require_picture(std::string(name) + ending, "the cross key", folders, report);
    }
  }
  for (const char* name : {"key_back.png", "key_center.png", "gold_window.png"}) {
    require_picture(name, "the overlays", folders, report);
  }
}

SavedChests saved_chests() {
  SavedChests counts;
  for (const base::Row& row : base::Table("core/saved_chests.tsv"))
    counts[row.integer("map")] = row.integer("chests");
  return counts;
}

}  // namespace

void check_chest_numbers(const MapTables& tables, const SavedChests& saved, Report& report) {
  const auto require_saved = [&](int map, int number, const base::Line& line) {
    const auto found = saved.find(map);
    const int count = found == saved.end() ? 0 : found->second;
    if (number >= 1 && number <= count) return;
    if (count == 0) {
      return report.problem("{}: core/saved_chests.tsv saves no chest of map {}", line.place(),
                            map);
    }
    report.problem("{}: chest {} of map {} is not saved: core/saved_chests.tsv saves 1 to {}",
                   line.place(), number, map, count);
  };
  // What opens a chest, a sparkle or a hidden item marks it; a chest that nothing opens, such as
  // the one that a spare dungeon keeps off its map, is never marked.
  std::set<std::pair<int, int>> opened;
  const auto require_opened_saved = [&](const auto& rows) {
    for (const auto& row : rows) {
      const auto number = conversations::treasure_number(row.conversation);
      if (!number) continue;
      opened.emplace(row.map, *number);
      require_saved(row.map, *number, row.line);
    }
  };
  require_opened_saved(tables.talk_targets);
  require_opened_saved(tables.events);
  for (const MapChest& chest : tables.chests) {
    if (opened.contains({chest.map, chest.number}))
      require_saved(chest.map, chest.number, chest.line);
  }
}

void check_dungeons(const Folders& folders, Report& report) {
  check_escapes(report);
  check_treasure(report);
  const SavedChests saved = saved_chests();
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    check_chest_numbers(map_tables(kind), saved, report);
  }
  check_story_battles(report);
  check_pictures(folders, report);
}

}  // namespace bake

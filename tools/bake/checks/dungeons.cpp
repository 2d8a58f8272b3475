/*
 * Checks what dungeons and the field need beyond the common map tables: the entries that escapes
 * lead to, the chests, what follows a story battle, and the pictures of vessels, area maps and
 * overlays. Battles are found by rehearsing the script of each dungeon opening, and the situation
 * after each one is then worked out from the tables.
 */
#include "bake/checks/dungeons.h"

#include <set>
#include <string>
#include <vector>

#include "bake/checks/assets.h"
#include "bake/checks/chests.h"
#include "battle/rules/columns.h"
#include "battle/rules/encounter.h"
#include "core/keys.h"
#include "explore/dungeon/dungeon_tables.h"
#include "explore/field/vessels.h"
#include "explore/script/rehearsal.h"
#include "menu/map_layer.h"

namespace bake {
namespace {

using namespace tarnwick;

void check_escapes(Report& report) {
  for (const Escape& escape : escapes()) {
    // The entry is looked up among those of the escape's own kind of map, as each kind has its own
    // table.
    if (map_tables(escape.kind).find_entry(escape.entry)) continue;
    report.problem("{}: {}entries.tsv has no entry {}", escape.line.place(),
                   data_folder(escape.kind), escape.entry);
  }
}

/// The battle comes back at the same story progress, so another event must then come first.
void check_battle_return(const script::Opening& opening, const script::Battle& fight,
                         Report& report) {
  Situation after = opening.situation;
  // The row that fits the story names the entry at which the party returns; the story itself stays
  // as it was before the battle.
  const auto& row = battle::first_fitting(
      battle::story_fight_table(),
      [&](const battle::StoryFight& candidate) { return candidate.story.contains(after.story); });
  const MapTables& tables = map_tables(MapKind::kDungeon);
  const MapEntry* entry = tables.find_entry(row.entry);
  const MapEvent* next = nullptr;
  // Only an entry on the battle's own map is followed. With any other, or none, next stays null
  // and the opening is reported.
  if (entry && entry->map == after.map) {
    after.entry = row.entry;
    after.area = entry->area;
    next = tables.find_event(after, fight.return_point);
  }
  // Meeting the same conversation again would lead straight back into the same battle.
  if (!next || next->conversation == opening.conversation) {
    report.problem("{}: no other event follows its battle", opening.line.place());
  }
}

void check_story_battles(Report& report) {
  for (const script::Opening& opening : script::openings(MapKind::kDungeon)) {
    // One script may hold several battles, and each must have its own way on.
    for (const auto& fight : script::rehearse(opening).all<script::Battle>()) {
      check_battle_return(opening, fight, report);
    }
  }
}

void check_pictures(const Folders& folders, Report& report) {
  for (const Vessel& vessel : vessels()) {
    std::vector<std::string> frames;
    // Every frame code from kDown to kLast needs a picture, named by the vessel's look and the
    // code.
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

}  // namespace

void check_dungeons(const Folders& folders, Report& report) {
  check_escapes(report);
  check_chests(report);
  check_story_battles(report);
  check_pictures(folders, report);
}

}  // namespace bake

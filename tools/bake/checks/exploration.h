// Checks the tables and scripts of towns, dungeons and the field against each other, against the
// dialogue and against the baked files. Whether the maps can be walked is the maps' own check,
// which also runs the check of townspeople below, as only it knows where the party walks.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "bake/folders.h"
#include "bake/report.h"
#include "explore/map_tables.h"
#include "explore/script/rehearsal.h"
#include "scripts/page.h"
#include "scripts/screenplay.h"

namespace bake {

/// The page that a conversation shows at a step, as its script answers.
using PageLookup = std::function<tarnwick::Page(int step)>;

/// Every step that the scene shows is written, the others being closing steps on which the scene
/// acts alone; and no written line, up to `last_written`, lies beyond the last step that the scene
/// asks for.
void check_pages(const tarnwick::script::Rehearsal& run, int last_page, const PageLookup& page,
                 int last_written, std::string_view place, Report& report);

/// The story values, besides the first of `stories`, at which a townsperson's row may open other
/// lines: where a range of the row begins, and where one of the person's line sets begins or ends.
[[nodiscard]] std::set<int> other_line_sets(const base::NumberSet& stories,
                                            const tarnwick::Screenplay& play, int person,
                                            int sub_map);

/// Whether the party walks in an area of a town at a story value, rather than only watching a
/// cut-scene there.
using WalksIn = std::function<bool(int map, int area, int story)>;

/// A townsperson's line is spoken to someone who stands on its talk target's tile: he is faced
/// from beside or below, or from two tiles above, and a keeper across his desk. So wherever and
/// whenever the party walks in the area, or the person of that number stands there, somebody
/// stands on each of his targets. A sign, read like a person, has nobody of its number.
void check_townspeople(const tarnwick::MapTables& towns, const WalksIn& walks_in, Report& report);

void check_exploration(const Folders& folders, Report& report);

}  // namespace bake

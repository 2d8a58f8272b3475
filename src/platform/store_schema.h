// Whether an SQLite file is laid out as the game's store: its layout number, and the game's one
// table with nothing beside it.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace tarnwick {

/// How the game declares its table in a new store. A store holds nothing else: an index, trigger,
/// view or constraint that a later version or a tool left would change what a save writes or make
/// it fail.
inline constexpr std::string_view kStoreTable =
    "CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID";

/// Answers SQLite's result code. Leaves in `unknown` why the layout is not this game's, if it is
/// not, as one line; and says whether the game's table is there, which a new store lacks.
int recognise_layout(sqlite3* database, std::string& unknown, bool& has_table);

}  // namespace tarnwick

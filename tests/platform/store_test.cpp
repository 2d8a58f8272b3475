#include "platform/store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "base/files.h"
#include "platform/store_file.h"
#include "support/disk_faults.h"
#include "support/mutations.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr Key<int> kGold{"gold", {0, 9'999'999}};
constexpr Key<int> kLevel = Key<int>("lv%d", 3, {1, 99}).followed_by("_save%d", 2);

/// A number takes eight bytes, and the texts of these tests up to 5000.
constexpr std::size_t kNumber = 8;
constexpr std::size_t kLongestText = 5000;
/// So many keys numbered from 0 are enough for the largest store of these tests.
constexpr int kNumberedKeys = 2000;

/// The names that these tests write.
const KeyCatalogue& names() {
  static const KeyCatalogue catalogue = [] {
    KeyCatalogue names = {{"gold", kNumber},  {"lv3_save2", kNumber}, {"int", kNumber},
                          {"bool", kNumber},  {"float", kNumber},     {"double", kNumber},
                          {"round", kNumber}, {"text", kLongestText}};
    for (int number = 0; number < kNumberedKeys; ++number) {
      names.emplace(fmt::format("key{}", number), kNumber);
    }
    return names;
  }();
  return catalogue;
}

struct CountingDisk : StoreDisk {
  base::Status write(const StoreValues& changes, Sync) override {
    if (full) return base::Error{"full"};
    writes.push_back(changes);
    return base::kOk;
  }
  std::vector<StoreValues> writes;
  bool full = false;
};

TEST(Store, AFlushWritesOnlyWhatChangedAndKeepsItAfterAFailure) {
  CountingDisk disk;
  Store store({{"gold", 5}}, disk);
  store.set(kGold, 5);
  EXPECT_TRUE(store.flush());
  store.set(kLevel, 9);
  disk.full = true;
  EXPECT_FALSE(store.flush());
  disk.full = false;
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.flush());
  EXPECT_THAT(disk.writes, ElementsAre(ElementsAre(Pair("lv3_save2", StoreValue(9)))));
  EXPECT_EQ(store.get(Key<float>("gold", kAnyValue<float>)), 5.0F);
}

TEST(Store, AStoredNumberReadsWithinItsKeysRange) {
  CountingDisk disk;
  constexpr Key<int> kCount{"count", {0, 50}};
  constexpr Key<float> kSeconds{"seconds", {0.135F, 0.2F}};
  const std::pair<StoreValue, int> counts[] = {
      {7, 7},      {2'147'483'647, 50}, {-3, 0},   {1e300, 50},
      {-1e300, 0}, {std::nan(""), 0},   {true, 1}, {std::string("9"), 4},
  };
  for (const auto& [stored, read] : counts) {
    const Store store({{"count", stored}}, disk);
    EXPECT_EQ(store.get(kCount, 4), read) << testing::PrintToString(stored);
  }
  const std::pair<StoreValue, float> times[] = {
      {0.2F, 0.2F}, {2e9F, 0.2F}, {0, 0.135F}, {std::nanf(""), 0.135F}, {1, 0.2F}};
  for (const auto& [stored, read] : times) {
    const Store store({{"seconds", stored}}, disk);
    EXPECT_EQ(store.get(kSeconds), read) << testing::PrintToString(stored);
  }
  // What was never written is the reader's own choice, and a sum stops at the range's end.
  Store store;
  EXPECT_EQ(store.get(kCount, 80), 80);
  store.set(kCount, 49);
  store.add(kCount, 2'147'483'000);
  EXPECT_EQ(store.get(kCount), 50);
}

TEST(Store, ATextLongerThanItsKeyAllowsReadsAsTheFallback) {
  CountingDisk disk;
  constexpr Key<std::string> kMusic{"music", Length{5}};
  const Store store({{"music", "field"}, {"sound", "fields"}}, disk);
  EXPECT_EQ(store.get(kMusic, "0"), "field");
  EXPECT_EQ(store.get(Key<std::string>{"sound", Length{5}}, "0"), "0");
}

TEST(Store, AFailedCommitChangesNothing) {
  CountingDisk disk;
  Store store({{"gold", 5}}, disk);
  disk.full = true;
  EXPECT_FALSE(store.commit({{"gold", 6}, {"lv3_save2", 1}}));
  EXPECT_EQ(store.snapshot(), (StoreValues{{"gold", 5}}));
}

TEST(StoreFile, KeepsEveryTypeAndAdmitsOneGameAtATime) {
  const base::TemporaryFolder folder;
  const StoreValues values = {{"int", -7},
                              {"bool", true},
                              {"float", 0.135F},
                              {"double", 141.123456789},
                              {"text", "ピーノ'"}};
  {
    auto first = open_store(folder.path(), names());
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->disk->write(values, StoreDisk::Sync::kLater));
    const auto second = open_store(folder.path(), names());
    ASSERT_FALSE(second);
    EXPECT_THAT(second.error().message, HasSubstr("already running"));
  }
  EXPECT_EQ(open_store(folder.path(), names())->content, values);
}

TEST(StoreFile, AnUnreadableStoreIsMovedAsideAndNeverOverwritten) {
  const base::TemporaryFolder folder;
  std::map<std::string, std::string> kept;
  for (const std::string& junk : {std::string(5000, 'x'), std::string(5000, 'y')}) {
    ASSERT_TRUE(base::write_file(folder.path() / "store.sqlite", junk));
    const auto opened = open_store(folder.path(), names());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->disk->write({{"gold", 1}}, StoreDisk::Sync::kNow));
    kept[opened->damaged_copy] = junk;
  }
  EXPECT_EQ(kept.size(), 2U);
  for (const auto& [path, junk] : kept) EXPECT_EQ(*base::read_file(path), junk);
}

TEST(StoreFile, AKillAtAnyMomentLeavesTheLastCompleteFlush) {
  for (const useconds_t moment : {0U, 700U, 3000U, 11000U}) {
    const base::TemporaryFolder folder;
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // Flushes that each change two keys together, as a save does, until it is killed.
      auto opened = open_store(folder.path(), names());
      if (!opened) _exit(1);
      for (int round = 1;; ++round) {
        const std::string text(round % 5000, 'x');
        if (!opened->disk->write({{"round", round}, {"text", text}}, StoreDisk::Sync::kLater)) {
          _exit(2);
        }
        if (round == 1 && write(started[1], "!", 1) != 1) _exit(3);
      }
    }
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    usleep(moment);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    close(started[0]);
    close(started[1]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    const auto reopened = open_store(folder.path(), names());
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->damaged_copy.empty());
    const int round = std::get<int>(reopened->content.at("round"));
    EXPECT_GE(round, 1);
    EXPECT_EQ(std::get<std::string>(reopened->content.at("text")), std::string(round % 5000, 'x'));
  }
}

/// Every file of `folder` but the lock, with its bytes; a pipe stands for itself.
std::map<std::string, std::string> files_in(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().filename().string();
    if (name == "lock") continue;
    files[name] = file.is_regular_file() ? *base::read_file(file.path()) : "pipe";
  }
  return files;
}

/// A change that a tool or a player makes to the store file at a path.
using FileChange = std::function<void(const std::filesystem::path&)>;

FileChange by_sql(std::string sql) {
  return [sql = std::move(sql)](const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
  };
}

/// Replaces the text that declares the table store, as an edited dump of the file would have it.
FileChange declared_as(const std::string& declaration) {
  std::string quoted;
  for (const char letter : declaration) quoted += letter == '\'' ? "''" : std::string(1, letter);
  return by_sql("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = '" + quoted +
                "' WHERE name = 'store'");
}

/// Makes the table store anew as `declaration` declares it, with its rows, as a tool would.
FileChange rebuilt_as(const std::string& declaration) {
  return by_sql("ALTER TABLE store RENAME TO old; " + declaration +
                "; INSERT INTO store SELECT * FROM old; DROP TABLE old");
}

/// Opens a store of the gold after `change`, twice: each start is refused for `reason`, and the
/// folder keeps its files as they are.
void expect_refused(const FileChange& change, const std::string& reason) {
  SCOPED_TRACE(reason);
  const base::TemporaryFolder folder;
  ASSERT_TRUE(
      open_store(folder.path(), names())->disk->write({{"gold", 12}}, StoreDisk::Sync::kNow));
  change(folder.path() / "store.sqlite");
  const auto before = files_in(folder.path());
  for (int start = 0; start < 2; ++start) {
    const auto opened = open_store(folder.path(), names());
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.error().message, HasSubstr(reason));
    EXPECT_THAT(opened.error().message, HasSubstr("store.sqlite: "));
  }
  EXPECT_TRUE(files_in(folder.path()) == before) << "the files changed";
}

/// Opens a store after `change` and saves in it: what it held and what it takes read back whole,
/// a text of digits too, which a column of a number's affinity would turn into a number.
void expect_taken(const FileChange& change) {
  const base::TemporaryFolder folder;
  const StoreValues saved = {{"gold", 12}, {"text", "0012"}};
  ASSERT_TRUE(open_store(folder.path(), names())->disk->write(saved, StoreDisk::Sync::kNow));
  change(folder.path() / "store.sqlite");
  const StoreValues changed = {{"gold", 13}, {"text", "0013"}};
  {
    const auto opened = open_store(folder.path(), names());
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_EQ(opened->content, saved);
    ASSERT_TRUE(opened->disk->write(changed, StoreDisk::Sync::kNow));
  }
  EXPECT_EQ(open_store(folder.path(), names())->content, changed);
}

TEST(StoreFile, AStoreThatTheGameDoesNotKnowIsRefusedWithItsReasonAndLeftAsItIs) {
  const auto byte = [](int at, char value) {
    return [at, value](const std::filesystem::path& path) {
      std::string bytes = *base::read_file(path);
      bytes[at] = value;
      ASSERT_TRUE(base::write_file(path, bytes));
    };
  };
  const std::pair<FileChange, const char*> cases[] = {
      {byte(18, 3), "written by a later SQLite (file format 3 to write, 2 to read)"},
      {byte(19, 3), "written by a later SQLite (file format 2 to write, 3 to read)"},
      {byte(47, 5), "written by a later SQLite (schema format 5)"},
      {by_sql("PRAGMA user_version = 2"), "saved in layout 2, which this version"},
      {by_sql("ALTER TABLE store ADD COLUMN kind REAL"),
       "store is (name TEXT PRIMARY KEY, type INTEGER, value, kind REAL), not (name TEXT PRIMARY "
       "KEY, type INTEGER, value)"},
      {by_sql("ALTER TABLE store DROP COLUMN value"),
       "store is (name TEXT PRIMARY KEY, type INTEGER), not"},
      {by_sql("DROP TABLE store; CREATE TABLE store (name TEXT, type INTEGER, value)"),
       "store is (name TEXT, type INTEGER, value), not"},
      {by_sql("ALTER TABLE store RENAME TO saves"), "holds other tables than the game's"},
      // What a later version or a tool may add, which would change or fail every save.
      {by_sql("CREATE UNIQUE INDEX one_each ON store (value)"),
       "holds the index one_each besides the game's table store"},
      {by_sql("CREATE INDEX lowered ON store (lower(name))"), "holds the index lowered besides"},
      {by_sql("CREATE TRIGGER wipe AFTER INSERT ON store BEGIN DELETE FROM store; END"),
       "holds the trigger wipe besides"},
      {by_sql("CREATE VIEW names AS SELECT name FROM store"), "holds the view names besides"},
      {by_sql("CREATE TABLE 'notes' (text)"), "holds the table notes besides"},
      {by_sql("DROP TABLE store; CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value, "
              "CHECK (type < 4)) WITHOUT ROWID"),
       "its table store is declared as \"CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, "
       "value, CHECK (type < 4)) WITHOUT ROWID\", not as \"CREATE TABLE store (name TEXT PRIMARY "
       "KEY, type INTEGER, value) WITHOUT ROWID\""},
      {by_sql("ALTER TABLE store ADD COLUMN size GENERATED ALWAYS AS (length(value))"),
       "its table store is declared as"},
      // The game's columns, but not the game's table.
      {by_sql("DROP TABLE store; CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value)"),
       "its table store is declared as"},
      {by_sql("DROP TABLE store; CREATE TABLE store (name TEXT COLLATE NOCASE PRIMARY KEY, type "
              "INTEGER, value) WITHOUT ROWID"),
       "its table store is declared as"},
      {by_sql("DROP TABLE store; CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER NOT "
              "NULL, value) WITHOUT ROWID"),
       "its table store is declared as"},
      // Another collation, on the key or beside it; quoted, a name of this SQLite or of none.
      {rebuilt_as("CREATE TABLE store (name TEXT COLLATE RTRIM PRIMARY KEY, type INTEGER, value) "
                  "WITHOUT ROWID"),
       "its table store is declared as"},
      {rebuilt_as("CREATE TABLE store (name TEXT, type INTEGER, value, PRIMARY KEY (name COLLATE "
                  "\"nocase\")) WITHOUT ROWID"),
       "its table store is declared as"},
      {rebuilt_as("CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value COLLATE "
                  "'nocase') WITHOUT ROWID"),
       "its table store is declared as"},
      {declared_as("CREATE TABLE store (name TEXT COLLATE ours PRIMARY KEY, type INTEGER, value) "
                   "WITHOUT ROWID"),
       "its table store is declared as"},
      // Types that SQLite converts values to otherwise, and a table that takes no other type.
      {rebuilt_as("CREATE TABLE store (name TEXT PRIMARY KEY, type REAL, value TEXT) WITHOUT "
                  "ROWID"),
       "store is (name TEXT PRIMARY KEY, type REAL, value TEXT), not (name TEXT PRIMARY KEY, type "
       "INTEGER, value)"},
      {rebuilt_as("CREATE TABLE store (name NUMERIC PRIMARY KEY, type INTEGER, value) WITHOUT "
                  "ROWID"),
       "store is (name NUMERIC PRIMARY KEY, type INTEGER, value), not"},
      {by_sql("DROP TABLE store; CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value "
              "BLOB) WITHOUT ROWID, STRICT"),
       "its table store is declared as"},
      // A type's words where no type stands: a check that fails each save of a number.
      {declared_as("CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value \"check "
                   "blob\", CHECK (type)) WITHOUT ROWID"),
       "its table store is declared as"},
      // What another program declares.
      {rebuilt_as("CREATE TABLE store (name TEXT PRIMARY KEY UNIQUE ON CONFLICT ABORT, type "
                  "INTEGER, value) WITHOUT ROWID"),
       "its table store is declared as"},
      {rebuilt_as("CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value DEFAULT 0) "
                  "WITHOUT ROWID"),
       "its table store is declared as"},
      {rebuilt_as("CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER REFERENCES kinds, "
                  "value) WITHOUT ROWID"),
       "its table store is declared as"},
      // Named as statistics, but not what ANALYZE makes: this SQLite makes no sqlite_stat3.
      {by_sql("PRAGMA writable_schema = ON; CREATE VIRTUAL TABLE sqlite_stat5 USING fts5(text)"),
       "holds the table sqlite_stat5 besides"},
      {by_sql("PRAGMA writable_schema = ON; INSERT INTO sqlite_schema VALUES ('table', "
              "'sqlite_stat9', 'sqlite_stat9', 0, 'CREATE VIRTUAL TABLE sqlite_stat9 USING "
              "later(tbl)')"),
       "holds the table sqlite_stat9 besides"},
      {by_sql("ANALYZE; PRAGMA writable_schema = ON; DROP TABLE sqlite_stat1; CREATE TABLE "
              "sqlite_stat1(tbl,idx,stat,size AS (length(stat)))"),
       "holds the table sqlite_stat1 besides"},
      {by_sql("PRAGMA writable_schema = ON; CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,"
              "samples)"),
       "holds the table sqlite_stat4 besides"},
      {by_sql("PRAGMA writable_schema = ON; CREATE TABLE sqlite_stat3(tbl,idx,neq,nlt,ndlt,"
              "sample)"),
       "holds the table sqlite_stat3 besides"},
      // Syntax that only a later SQLite reads.
      {by_sql("PRAGMA writable_schema = ON; INSERT INTO sqlite_schema VALUES ('view', 'later', "
              "'later', 0, 'CREATE VIEW later AS SELECT group_concat(name ORDER BY name) FROM "
              "store')"),
       "holds the view later besides"},
      // Far more than the game's keys can fill.
      {by_sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 17000) "
              "INSERT INTO store SELECT 'x' || i, 0, i FROM n"),
       "holds more than 16064 rows, far beyond the 2008 keys of a game"},
      {by_sql("INSERT INTO store VALUES ('text', 4, printf('%.*c', 10000000, 'x'))"),
       "takes 9.6 MB with its log, far beyond the 8.3 MB that a game fills"},
      // A row of a key that the game knows, of a type that it does not write.
      {by_sql("INSERT OR REPLACE INTO store VALUES ('gold', 9, 12)"),
       "its row gold has the type 9, which this version of the game does not write"},
      {by_sql("INSERT OR REPLACE INTO store VALUES ('gold', -1, 12)"),
       "its row gold has the type -1"},
      {by_sql("INSERT INTO store VALUES ('text', 5, x'00')"), "its row text has the type 5"},
      {by_sql("INSERT OR REPLACE INTO store VALUES ('gold', '0x', 12)"),
       "its row gold has the type \"0x\""},
      {by_sql("INSERT OR REPLACE INTO store VALUES ('gold', 0.5, 12)"),
       "its row gold has the type \"0.5\""},
      {by_sql("INSERT OR REPLACE INTO store VALUES ('gold', NULL, 12)"),
       "its row gold has the type NULL"},
      {[](const std::filesystem::path& path) {
         std::filesystem::remove(path);
         ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
       },
       "store.sqlite: not a regular file"},
  };
  for (const auto& [change, reason] : cases) expect_refused(change, reason);
}

TEST(StoreFile, TheGamesTableIsKnownHoweverItsDeclarationIsSpelt) {
  std::vector<FileChange> changes = {
      by_sql("ALTER TABLE store RENAME TO s2; ALTER TABLE s2 RENAME TO store"),
      by_sql("ALTER TABLE store RENAME TO s2; ALTER TABLE s2 RENAME TO Store"),
      declared_as("CREATE TABLE store(name TEXT PRIMARY KEY,type INTEGER,value) WITHOUT ROWID"),
      declared_as("CREATE TABLE [store] ('name' text primary key, `type` Integer, \"value\") "
                  "without rowid"),
      declared_as("CREATE TABLE \"store\"\n(\n  name TEXT, -- the key's \"name\"\n  type INTEGER, "
                  "/* a \"Type\" */\n  value,\n  PRIMARY KEY (name)\n) WITHOUT ROWID"),
      // What SQLite reads as the same table: the default order and collation, named constraints
      // and types of the same affinity.
      rebuilt_as("CREATE TABLE store (name TEXT COLLATE BINARY CONSTRAINT key PRIMARY KEY ASC, "
                 "type INTEGER COLLATE binary, value COLLATE \"BINARY\") WITHOUT ROWID"),
      rebuilt_as("CREATE TABLE store (name VARCHAR(40), type INT, value BLOB, CONSTRAINT [the "
                 "key] PRIMARY KEY (name COLLATE BINARY ASC)) WITHOUT ROWID"),
      rebuilt_as("CREATE TABLE store (name NATIVE CHARACTER(70) PRIMARY KEY, type UNSIGNED BIG "
                 "INT, value) WITHOUT ROWID"),
      rebuilt_as("CREATE TABLE store (name CLOB PRIMARY KEY, type BIGINT, value) WITHOUT ROWID"),
      // SQLite never lets the key of a table without rowids be null.
      rebuilt_as("CREATE TABLE store (name TEXT NOT NULL PRIMARY KEY, type INTEGER, value) "
                 "WITHOUT ROWID"),
      rebuilt_as("CREATE TABLE store (name TEXT CONSTRAINT filled NOT NULL ON CONFLICT IGNORE, "
                 "type INTEGER, value, PRIMARY KEY (name)) WITHOUT ROWID"),
      // The statistics that ANALYZE makes, by this SQLite or one built to sample keys.
      by_sql("ANALYZE"),
      by_sql("PRAGMA writable_schema = ON; CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,"
             "sample)"),
      // The game reads every row into a map, whatever the order of the key.
      rebuilt_as("CREATE TABLE store (name TEXT PRIMARY KEY DESC, type INTEGER, value) WITHOUT "
                 "ROWID"),
  };
  // Each write of the game names its own conflict clause, OR REPLACE, which the key's yields to;
  // the write below replaces a row.
  for (const char* clause : {"ABORT", "FAIL", "IGNORE", "REPLACE", "ROLLBACK"}) {
    changes.push_back(rebuilt_as(fmt::format(
        "CREATE TABLE store (name TEXT PRIMARY KEY ON CONFLICT {}, type INTEGER, value) WITHOUT "
        "ROWID",
        clause)));
  }
  for (const FileChange& change : changes) {
    SCOPED_TRACE(&change - changes.data());
    expect_taken(change);
  }
}

/// How SQLite stores the text "0012" in the column value of a table declared as `declaration`.
std::string stored_type(const std::string& declaration) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
  const std::string sql = declaration + "; INSERT INTO store VALUES ('text', 4, '0012')";
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  std::string type;
  sqlite3_exec(
      database, "SELECT typeof(value) FROM store",
      [](void* type, int, char** row, char**) {
        *static_cast<std::string*>(type) = row[0];
        return 0;
      },
      &type, nullptr);
  sqlite3_close(database);
  return type;
}

TEST(StoreFile, TheValuesTypeIsTakenExactlyWhereSQLiteKeepsATextOfDigitsAsItIs) {
  // SQLite tells a type that is there but empty, as quotes with nothing in them make it, from no
  // type at all: the first turns "0012" into 12. Of quotes around a type it keeps what the first
  // pair holds.
  const std::pair<const char*, const char*> types[] = {
      {"", ""},
      {"\"BLOB\"", ""},
      {"\"\"", "value \"\"), not"},
      {"'' ''", "value \"\"), not"},
      {"[]", "value \"\"), not"},
  };
  for (const auto& [type, refusal] : types) {
    SCOPED_TRACE(type);
    const std::string declaration = fmt::format(
        "CREATE TABLE store (name TEXT PRIMARY KEY, type INTEGER, value {}) WITHOUT ROWID", type);
    const bool taken = std::string_view(refusal).empty();
    EXPECT_EQ(stored_type(declaration), taken ? "text" : "integer");
    if (taken) {
      expect_taken(rebuilt_as(declaration));
    } else {
      expect_refused(rebuilt_as(declaration), refusal);
    }
  }
}

TEST(StoreFile, AThousandPagesOfLogOfAnySizeOutliveAKillAndALogJustPastTheBoundIsRefused) {
  // SQLite checkpoints its log at a thousand pages and then writes it again from its start.
  constexpr std::uintmax_t kCheckpoint = 1000;
  constexpr int kFlushes = 1100;
  // Only the keys that the game below writes, so that the bound is the log's room alone: one half
  // of it would not hold what the kill leaves.
  const KeyCatalogue catalogue = {{"gold", kNumber}, {"round", kNumber}};
  for (const std::uintmax_t page : {4096, 16384, 65536}) {
    SCOPED_TRACE(page);
    const base::TemporaryFolder folder;
    ASSERT_TRUE(
        open_store(folder.path(), catalogue)->disk->write({{"gold", 12}}, StoreDisk::Sync::kNow));
    by_sql(fmt::format("PRAGMA journal_mode = DELETE; PRAGMA page_size = {}; VACUUM", page))(
        folder.path() / "store.sqlite");
    // The game flushes until SQLite has gone round its log once, and is killed.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      auto opened = open_store(folder.path(), catalogue);
      if (!opened) _exit(1);
      for (int flush = 1; flush <= kFlushes; ++flush) {
        if (!opened->disk->write({{"round", flush}}, StoreDisk::Sync::kLater)) _exit(2);
      }
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself: " << status;
    const std::filesystem::path store = folder.path() / "store.sqlite";
    const std::filesystem::path log = folder.path() / "store.sqlite-wal";
    ASSERT_GE(std::filesystem::file_size(log), kCheckpoint * page);
    const std::uintmax_t left = std::filesystem::file_size(store) + std::filesystem::file_size(log);
    // A hostile log starts well before three times what a game leaves.
    const std::uintmax_t bound = most_store_bytes(catalogue, page);
    EXPECT_LT(bound, 3 * left);
    const base::TemporaryFolder grown;
    std::filesystem::copy(store, grown.path());
    std::filesystem::copy(log, grown.path());
    const auto expect_whole = [&](const std::filesystem::path& kept) {
      const auto reopened = open_store(kept, catalogue);
      ASSERT_TRUE(reopened) << reopened.error().message;
      EXPECT_EQ(reopened->content, (StoreValues{{"gold", 12}, {"round", kFlushes}}));
      EXPECT_EQ(reopened->damaged_copy, "");
    };
    ASSERT_NO_FATAL_FAILURE(expect_whole(folder.path()));

    // The same store with a longer log, sparse so that it costs no disk: just past the bound it is
    // refused and left as it is, and at the bound it opens whole.
    const std::filesystem::path grown_log = grown.path() / "store.sqlite-wal";
    const std::uintmax_t past =
        bound + 1 - std::filesystem::file_size(grown.path() / "store.sqlite");
    std::filesystem::resize_file(grown_log, past);
    const auto refused = open_store(grown.path(), catalogue);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message, HasSubstr("with its log, far beyond"));
    EXPECT_EQ(std::filesystem::file_size(grown_log), past);
    std::filesystem::resize_file(grown_log, past - 1);
    expect_whole(grown.path());
  }
}

TEST(StoreFile, ReadsOnlyTheKeysOfTheCatalogueAndKeepsTheRestInTheFile) {
  const base::TemporaryFolder folder;
  ASSERT_TRUE(open_store(folder.path(), names())
                  ->disk->write({{"gold", 12}, {"stranger", 3}}, StoreDisk::Sync::kNow));
  // Whatever type a row of a name that no key has may name.
  by_sql("INSERT INTO store VALUES ('later', 9, x'00')")(folder.path() / "store.sqlite");
  {
    const auto opened = open_store(folder.path(), names());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->content, (StoreValues{{"gold", 12}}));
    ASSERT_TRUE(opened->disk->write({{"gold", 13}}, StoreDisk::Sync::kNow));
  }
  KeyCatalogue wider = names();
  wider.emplace("stranger", kNumber);
  EXPECT_EQ(open_store(folder.path(), wider)->content,
            (StoreValues{{"gold", 13}, {"stranger", 3}}));
  wider.emplace("later", kNumber);
  EXPECT_THAT(open_store(folder.path(), wider).error().message,
              HasSubstr("its row later has the type 9"));
}

TEST(StoreFile, ARowReadsInTheTypeThatItNamesOnlyWhenItHoldsOne) {
  // Rows as another program may leave them: the type column (0 an int, 1 a flag, 2 a float, 3 a
  // double, 4 a text), the value as SQL writes it, and what the store reads. SQLite itself would
  // read the text "12abc" in an int's row as 12, "x" as 0, nothing at all (NULL) as 0, and a
  // blob in a text's row as a text.
  const std::tuple<int, const char*, StoreValue> rows[] = {
      {0, "'x'", "x"},
      {0, "'12abc'", "12abc"},
      {0, "' 12'", " 12"},
      {0, "'1.5'", "1.5"},
      {0, "1.5", 1.5},
      {0, "4294967297", 4294967297.0},
      {0, "NULL", Nothing{}},
      {0, "-12", -12},
      {0, "x'01'", Blob{"\x01"}},
      {4, "x'41'", Blob{"A"}},
      {4, "NULL", Nothing{}},
      {2, "NULL", Nothing{}},
      {3, "NULL", Nothing{}},
      {2, "9e999", std::numeric_limits<float>::infinity()},
      {3, "-9e999", -std::numeric_limits<double>::infinity()},
      {1, "'yes'", "yes"},
      {1, "7", 7},
      {1, "1", true},
      {2, "'fast'", "fast"},
      {2, "3", 3},
      {2, "1e300", std::numeric_limits<float>::max()},
      {2, "0.25", 0.25F},
      {4, "12", 12},
  };
  const base::TemporaryFolder folder;
  std::string sql;
  for (size_t row = 0; row < std::size(rows); ++row) {
    const auto& [type, value, read] = rows[row];
    sql += fmt::format("INSERT INTO store VALUES ('key{}', {}, {});", row, type, value);
  }
  ASSERT_TRUE(open_store(folder.path(), names()));
  by_sql(sql)(folder.path() / "store.sqlite");
  auto opened = open_store(folder.path(), names());
  ASSERT_TRUE(opened);
  for (size_t row = 0; row < std::size(rows); ++row) {
    const auto& [type, value, read] = rows[row];
    EXPECT_EQ(opened->content.at(fmt::format("key{}", row)), read) << type << " " << value;
  }
  // What was found and never written stays as it is, even when it is given back.
  ASSERT_TRUE(opened->disk->write({{"key0", Blob{"z"}}, {"key1", Nothing{}}, {"gold", 5}},
                                  StoreDisk::Sync::kNow));
  opened->disk.reset();
  opened = open_store(folder.path(), names());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->content.at("key0"), StoreValue("x"));
  EXPECT_EQ(opened->content.at("key1"), StoreValue("12abc"));
  EXPECT_EQ(opened->content.at("gold"), StoreValue(5));
}

/// What opening the store in `folder` says to a process that may not write to `read_only`.
void expect_refusal_when_read_only(const std::filesystem::path& folder,
                                   const std::filesystem::path& read_only, const char* reason) {
  EXPECT_EXIT(
      {
        lose_the_right_to_write(folder, read_only);
        const auto opened = open_store(folder, names());
        std::fputs(opened ? "opened" : opened.error().message.c_str(), stderr);
        std::exit(0);
      },
      testing::ExitedWithCode(0), reason);
}

TEST(StoreFile, AFolderThatCannotBeWrittenIsRefusedWithItsReasonAndLosesNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const base::TemporaryFolder folder;
  const StoreValues values = {{"gold", 12}, {"lv3_save2", 4}};
  ASSERT_TRUE(open_store(folder.path(), names())->disk->write(values, StoreDisk::Sync::kNow));
  expect_refusal_when_read_only(folder.path(), folder.path(),
                                "cannot save here: Permission denied");
  expect_refusal_when_read_only(folder.path(), folder.path() / "store.sqlite",
                                "store.sqlite: attempt to write a readonly database");

  const base::TemporaryFolder empty;
  expect_refusal_when_read_only(empty.path(), empty.path(), "cannot save here: Permission denied");

  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
  const auto opened = open_store(folder.path(), names());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->content, values);
  EXPECT_EQ(opened->damaged_copy, "");
}

TEST(StoreFile, OnAFullDiskAWriteFailsWholeAndTheNextSucceeds) {
  const base::TemporaryFolder folder;
  StoreValues many;
  for (int number = 0; number < 2000; ++number) many[fmt::format("key{}", number)] = number;
  {
    auto opened = open_store(folder.path(), names());
    ASSERT_TRUE(opened->disk->write({{"gold", 1}}, StoreDisk::Sync::kNow));
    {
      const FileSizeLimit full(1);
      const base::Status failed = opened->disk->write(many, StoreDisk::Sync::kNow);
      ASSERT_FALSE(failed);
      EXPECT_THAT(failed.error().message, HasSubstr("store.sqlite: "));
    }
    ASSERT_TRUE(opened->disk->write({{"gold", 2}}, StoreDisk::Sync::kNow));
  }
  const auto opened = open_store(folder.path(), names());
  EXPECT_EQ(opened->content, (StoreValues{{"gold", 2}}));
  EXPECT_EQ(opened->damaged_copy, "");
}

TEST(StoreFile, ADamagedFileOpensAsItIsOrIsKeptAsideByteForByte) {
  const base::TemporaryFolder made;
  StoreValues values;
  for (int number = 0; number < 300; ++number) values[fmt::format("key{}", number)] = number;
  ASSERT_TRUE(open_store(made.path(), names())->disk->write(values, StoreDisk::Sync::kNow));
  const std::string sound = *base::read_file(made.path() / "store.sqlite");

  base::Random random(21);
  int kept_aside = 0;
  constexpr int kTrials = 200;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    const base::TemporaryFolder folder;
    const std::string damaged = mutated(sound, random);
    ASSERT_TRUE(base::write_file(folder.path() / "store.sqlite", damaged));
    const auto opened = open_store(folder.path(), names());
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_TRUE(opened->disk->write({{"gold", 1}}, StoreDisk::Sync::kNow));
    if (opened->damaged_copy.empty()) continue;
    ++kept_aside;
    EXPECT_EQ(*base::read_file(opened->damaged_copy), damaged);
  }
  EXPECT_GT(kept_aside, 0);
}

}  // namespace
}  // namespace tarnwick

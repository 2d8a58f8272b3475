#include "platform/store_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// Stored beside each value, so the numbers must not change. They follow StoreValue's order.
enum class Type { kInt = 0, kBool = 1, kFloat = 2, kDouble = 3, kText = 4 };

// The write-ahead log makes a flush one cheap append that a kill cannot tear.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS store (name TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID";

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string text_in(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<StoreValue> value_in(sqlite3_stmt* row) {
  switch (static_cast<Type>(sqlite3_column_int(row, 1))) {
    case Type::kInt:
      return sqlite3_column_int(row, 2);
    case Type::kBool:
      return sqlite3_column_int(row, 2) != 0;
    case Type::kFloat:
      return static_cast<float>(sqlite3_column_double(row, 2));
    case Type::kDouble:
      return sqlite3_column_double(row, 2);
    case Type::kText:
      return text_in(row, 2);
  }
  return std::nullopt;
}

void bind(sqlite3_stmt* statement, int place, const std::string& text) {
  sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
void bind(sqlite3_stmt* statement, int place, int number) {
  sqlite3_bind_int(statement, place, number);
}
void bind(sqlite3_stmt* statement, int place, double number) {
  sqlite3_bind_double(statement, place, number);
}

/// The kernel drops the lock when the process dies, so none is ever left behind.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() {
    if (file_ >= 0) close(file_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  base::Status take(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The store's log is made beside it, so its folder must take new files.
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (!error) {
      file_ = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
      if (file_ < 0) error.assign(errno, std::generic_category());
    }
    if (error) {
      return base::Error{fmt::format("{}: cannot save here: {}", folder.string(), error.message())};
    }
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return base::kOk;
    return base::Error{fmt::format("{}: the game is already running here", folder.string())};
  }

 private:
  int file_ = -1;
};

class StoreFile final : public StoreDisk {
 public:
  explicit StoreFile(const fs::path& folder) : path_(folder / "store.sqlite") {}

  base::Status lock() { return lock_.take(fs::path(path_).parent_path()); }

  /// Answers SQLite's result code.
  int load(StoreValues& content) {
    sqlite3* handle = nullptr;
    int code = sqlite3_open(path_.c_str(), &handle);
    database_.reset(handle);
    if (code != SQLITE_OK) return code;
    // SQLite would quietly read a file that it may not write, and fail every save.
    if (sqlite3_db_readonly(handle, "main") == 1) return SQLITE_READONLY;
    // Until the file is known to be sound, closing it must not write the log into it.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if ((code = execute(kSetUp)) != SQLITE_OK || (code = verify()) != SQLITE_OK) return code;
    const Statement rows = prepare("SELECT name, type, value FROM store");
    if (!rows) return SQLITE_CORRUPT;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
      auto value = value_in(rows.get());
      if (!value) return SQLITE_CORRUPT;
      content.emplace(text_in(rows.get(), 0), std::move(*value));
    }
    if (code != SQLITE_DONE) return code;
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SQLITE_OK;
  }

  /// Answers the file's new name, which no earlier copy has.
  base::Result<std::string> move_aside() {
    database_.reset();
    std::string copy;
    std::error_code error;
    for (int number = 1; copy.empty() || fs::exists(copy, error); ++number) {
      copy = fmt::format("{}.damaged-{}", path_, number);
    }
    if (fs::exists(path_ + "-wal", error)) fs::rename(path_ + "-wal", copy + "-wal", error);
    if (!error) fs::rename(path_, copy, error);
    if (!error) return copy;
    return base::Error{fmt::format("{}: damaged, and cannot be moved: {}", path_, error.message())};
  }

  base::Status write(const StoreValues& changes, Sync sync) override {
    if (sync == Sync::kNow) execute("PRAGMA synchronous = FULL");
    const int code = write_in_transaction(changes);
    if (code != SQLITE_OK) execute("ROLLBACK");
    if (sync == Sync::kNow) execute("PRAGMA synchronous = NORMAL");
    if (code == SQLITE_OK) return base::kOk;
    return failure(code);
  }

  [[nodiscard]] base::Error failure(int code) const {
    return {fmt::format("{}: {}", path_, sqlite3_errstr(code))};
  }

 private:
  int execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
  }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
  }

  int verify() {
    const Statement check = prepare("PRAGMA quick_check(1)");
    if (!check) return sqlite3_errcode(database_.get());
    if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return code;
    return text_in(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }

  int write_in_transaction(const StoreValues& changes) {
    if (const int code = execute("BEGIN"); code != SQLITE_OK) return code;
    const Statement put = prepare("INSERT OR REPLACE INTO store VALUES (?, ?, ?)");
    if (!put) return sqlite3_errcode(database_.get());
    for (const auto& [name, value] : changes) {
      bind(put.get(), 1, name);
      bind(put.get(), 2, static_cast<int>(value.index()));
      std::visit([&](const auto& content) { bind(put.get(), 3, content); }, value);
      if (const int code = sqlite3_step(put.get()); code != SQLITE_DONE) return code;
      sqlite3_reset(put.get());
    }
    return execute("COMMIT");
  }

  std::string path_;
  FolderLock lock_;
  Database database_{nullptr, &sqlite3_close_v2};
};

}  // namespace

base::Result<OpenedStore> open_store(const std::string& folder) {
  auto file = std::make_unique<StoreFile>(folder);
  if (const base::Status locked = file->lock(); !locked) return locked.error();
  OpenedStore opened;
  int code = file->load(opened.content);
  // A full or failing disk says nothing about the file, which then stays where it is.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
    const auto copy = file->move_aside();
    if (!copy) return copy.error();
    opened = {.damaged_copy = *copy};
    code = file->load(opened.content);
  }
  if (code != SQLITE_OK) return file->failure(code);
  opened.disk = std::move(file);
  return opened;
}

}  // namespace tarnwick

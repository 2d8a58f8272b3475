#include "platform/store_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/store_schema.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// Stored beside each value, so the numbers must not change. They follow StoreValue's order.
enum class Type { kInt = 0, kBool = 1, kFloat = 2, kDouble = 3, kText = 4, kLast = kText };
/// Of a type that the game does not know, written as a text, the log shows so many bytes at most.
constexpr std::size_t kShownTypeBytes = 20;

// The write-ahead log makes a flush one cheap append that a kill cannot tear. It is chosen only
// once the file is known to be ours, since choosing it rewrites the file's header.
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
// How far a store may exceed what the catalogue's keys fill before it is taken for one that no
// game wrote: room for names that earlier versions kept, half-empty pages and a generous margin.
// It holds the file's whole pages at every size that a file may declare: a game's store fills a
// few hundred of 512 bytes, or four of 64 KB.
constexpr std::size_t kRoom = 8;
/// What SQLite stores beside a row's name and value, at most.
constexpr std::size_t kRowOverhead = 16;
constexpr double kBytesPerMegabyte = 1 << 20;

/// SQLite checkpoints the log once a commit leaves it this many pages long, and then writes it
/// again from its start; the file keeps the size that it reached. The transaction that passed the
/// checkpoint, one more after a kill in the middle of it and the 24 bytes that head each page
/// keep it well within twice that.
constexpr std::uintmax_t kCheckpointPages = 1000;
constexpr std::uintmax_t kLogPages = 2 * kCheckpointPages;

/// From SQLite's file header: the page size (bytes 16 and 17, big-endian), the versions of the
/// file format that a reader and a writer need (bytes 18 and 19), and the schema format (bytes 44
/// to 47), whose newest is 4.
constexpr std::size_t kHeaderSize = 100;
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr int kPageSizeAt = 16;
/// A page holds a power of two from 512 to 65536 bytes; the largest is written as 1, which two
/// bytes can hold. SQLite gives a new file the default.
constexpr std::uintmax_t kSmallestPageSize = 512;
constexpr std::uintmax_t kLargestPageSize = 65536;
constexpr std::uintmax_t kLargestPageSizeCode = 1;
constexpr std::uintmax_t kDefaultPageSize = 4096;
constexpr int kWriteVersionAt = 18;
constexpr int kReadVersionAt = 19;
constexpr int kNewestFileFormat = 2;
constexpr int kSchemaFormatAt = 44;
constexpr int kNewestSchemaFormat = 4;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string text_in(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// The value in a row's last column as SQLite holds it, whatever the row's type says: a whole
/// number as an int if one holds it, any other number as a double, a text as a text, and a blob
/// or nothing at all as what it is.
StoreValue value_as_found(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 2)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, 2);
      if (std::in_range<int>(number)) return static_cast<int>(number);
      return static_cast<double>(number);
    }
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, 2);
    case SQLITE_TEXT:
      return text_in(row, 2);
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
      return Blob{bytes ? std::string(bytes, sqlite3_column_bytes(row, 2)) : std::string()};
    }
    default:
      return Nothing{};
  }
}

/// The type that a row names, if it is one that the game writes: a whole number of `Type`, as
/// the game stores it. SQLite would read the text "1x" or the fraction 1.5 as 1.
std::optional<Type> type_in(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 number = sqlite3_column_int64(row, 1);
  if (number < 0 || number > static_cast<sqlite3_int64>(Type::kLast)) return std::nullopt;
  return static_cast<Type>(number);
}

/// How a log names the type that a row names, for one that the game does not write.
std::string type_shown(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_column_int64(row, 1));
    case SQLITE_NULL:
      return "NULL";
    default:
      return fmt::format("{:?}", text_in(row, 1).substr(0, kShownTypeBytes));
  }
}

/// The row's value in the type that it names, if it holds one; else as found, so that a value
/// of another type than its key's is never taken for one of the key's own: SQLite would read the
/// text "12abc" as the int 12, "x" as 0, and nothing at all as 0 or the empty text.
StoreValue value_in(sqlite3_stmt* row, Type type) {
  const int held = sqlite3_column_type(row, 2);
  switch (type) {
    case Type::kInt:
      // As found, a whole number that an int holds is one.
      return value_as_found(row);
    case Type::kBool:
      // The game writes a flag as 0 or 1.
      if (held == SQLITE_INTEGER && (sqlite3_column_int64(row, 2) & ~sqlite3_int64{1}) == 0) {
        return sqlite3_column_int(row, 2) != 0;
      }
      break;
    case Type::kFloat:
      // Beyond a float's range, the end of it, which the key's range then holds as it holds any
      // other float. An infinity stays one, which no key's range holds.
      if (held == SQLITE_FLOAT) {
        const double number = sqlite3_column_double(row, 2);
        if (std::isinf(number)) return static_cast<float>(number);
        return static_cast<float>(std::clamp(number, -double{std::numeric_limits<float>::max()},
                                             double{std::numeric_limits<float>::max()}));
      }
      break;
    case Type::kDouble:
      if (held == SQLITE_FLOAT) return sqlite3_column_double(row, 2);
      break;
    case Type::kText:
      if (held == SQLITE_TEXT) return text_in(row, 2);
      break;
  }
  return value_as_found(row);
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

/// The header of the file at `path`; empty if the file is shorter or does not begin as SQLite's
/// files do, which is left for SQLite to call damaged.
std::string header_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string header(kHeaderSize, '\0');
  if (!file.read(header.data(), static_cast<std::streamsize>(header.size()))) return {};
  if (!header.starts_with(kMagic)) return {};
  return header;
}

std::uint8_t byte_of(std::string_view header, int at) {
  return static_cast<std::uint8_t>(header[at]);
}

/// The size of the pages that `header` declares, in bytes; 0 for an empty header or a size that
/// no file may declare.
std::uintmax_t declared_page_size(std::string_view header) {
  if (header.empty()) return 0;
  const std::uintmax_t size =
      std::uintmax_t{byte_of(header, kPageSizeAt)} << 8U | byte_of(header, kPageSizeAt + 1);
  if (size == kLargestPageSizeCode) return kLargestPageSize;
  return size >= kSmallestPageSize && std::has_single_bit(size) ? size : 0;
}

/// Why a file written by a later SQLite cannot be trusted to this one, if it is; empty for any
/// other file, and for an empty header.
std::string newer_file_format(std::string_view header) {
  if (header.empty()) return {};
  const int write_version = byte_of(header, kWriteVersionAt);
  const int read_version = byte_of(header, kReadVersionAt);
  if (write_version > kNewestFileFormat || read_version > kNewestFileFormat) {
    return fmt::format("written by a later SQLite (file format {} to write, {} to read)",
                       write_version, read_version);
  }
  std::uint32_t schema_format = 0;
  for (int at = kSchemaFormatAt; at < kSchemaFormatAt + 4; ++at) {
    schema_format = schema_format << 8U | byte_of(header, at);
  }
  if (schema_format > kNewestSchemaFormat) {
    return fmt::format("written by a later SQLite (schema format {})", schema_format);
  }
  return {};
}

/// The rows that a store may hold.
std::size_t most_rows(const KeyCatalogue& catalogue) { return catalogue.size() * kRoom; }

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

  /// Answers SQLite's result code. A sound file that this game does not know gives SQLITE_OK
  /// with the reason in `unknown`, and no content; it is not changed.
  int load(StoreValues& content, std::string& unknown, const KeyCatalogue& catalogue) {
    std::error_code ignored;
    // Reading a pipe would wait for a writer, and a device has no end.
    const fs::file_status kind = fs::status(path_, ignored);
    if (fs::exists(kind) && !fs::is_regular_file(kind)) {
      unknown = "not a regular file";
      return SQLITE_OK;
    }
    const std::string header = header_of(path_);
    // SQLite would open such a file for reading only, and every save would fail.
    if (unknown = newer_file_format(header); !unknown.empty()) return SQLITE_OK;
    // Checked before SQLite reads anything, which would take memory and time for all of it.
    if (unknown = oversized(catalogue, declared_page_size(header)); !unknown.empty()) {
      return SQLITE_OK;
    }
    const bool had_log = fs::exists(log(), ignored);
    sqlite3* handle = nullptr;
    int code = sqlite3_open(path_.c_str(), &handle);
    database_.reset(handle);
    if (code != SQLITE_OK) return code;
    // SQLite would quietly read a file that it may not write, and fail every save.
    if (sqlite3_db_readonly(handle, "main") == 1) return SQLITE_READONLY;
    // Until the file is known to be sound, closing it must not write the log into it.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool has_table = false;
    if ((code = execute("PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK ||
        (code = recognise_layout(handle, unknown, has_table)) != SQLITE_OK) {
      return code;
    }
    if (unknown.empty() && (code = verify()) != SQLITE_OK) return code;
    if (unknown.empty() && has_table && (code = read(content, unknown, catalogue)) != SQLITE_OK) {
      return code;
    }
    if (!unknown.empty()) {
      content.clear();
      leave_as_found(had_log);
      return SQLITE_OK;
    }
    if ((code = execute(kSetUp)) != SQLITE_OK) return code;
    if (!has_table && (code = execute(std::string(kStoreTable).c_str())) != SQLITE_OK) return code;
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
    if (fs::exists(log(), error)) fs::rename(log(), copy + "-wal", error);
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

  [[nodiscard]] base::Error refusal(const std::string& why) const {
    return {fmt::format("{}: {}; it is left as it is", path_, why)};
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

  [[nodiscard]] std::string log() const { return path_ + "-wal"; }

  /// Closes the file. Reading a file in write-ahead mode makes an empty log beside it, which a
  /// file that is not ours must not keep.
  void leave_as_found(bool had_log) {
    database_.reset();
    std::error_code ignored;
    if (!had_log && fs::file_size(log(), ignored) == 0) fs::remove(log(), ignored);
  }

  /// Why the store and its log are far larger than a game makes them in pages of `page_size`
  /// bytes, if they are.
  [[nodiscard]] std::string oversized(const KeyCatalogue& catalogue,
                                      std::uintmax_t page_size) const {
    std::error_code ignored;
    std::uintmax_t bytes = 0;
    for (const std::string& file : {path_, log()}) {
      if (const std::uintmax_t size = fs::file_size(file, ignored); !ignored) bytes += size;
    }
    const std::uintmax_t most = most_store_bytes(catalogue, page_size);
    if (bytes <= most) return {};
    return fmt::format("takes {:.1f} MB with its log, far beyond the {:.1f} MB that a game fills",
                       static_cast<double>(bytes) / kBytesPerMegabyte,
                       static_cast<double>(most) / kBytesPerMegabyte);
  }

  /// Reads the rows whose names the catalogue has; leaves in `unknown` why there are far more rows
  /// than a game writes, if there are.
  int read(StoreValues& content, std::string& unknown, const KeyCatalogue& catalogue) {
    const Statement rows = prepare("SELECT name, type, value FROM store");
    if (!rows) return SQLITE_CORRUPT;
    const std::size_t most = most_rows(catalogue);
    std::size_t count = 0;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
      if (++count > most) {
        unknown = fmt::format("holds more than {} rows, far beyond the {} keys of a game", most,
                              catalogue.size());
        return SQLITE_OK;
      }
      // A row that no key names stays in the file, for the version of the game that wrote it.
      std::string name = text_in(rows.get(), 0);
      if (!catalogue.contains(name)) continue;
      // A type that the game does not write is sound SQLite, and the store one that a later
      // version may have written; it is read no further.
      const auto type = type_in(rows.get());
      if (!type) {
        unknown =
            fmt::format("its row {} has the type {}, which this version of the game does not write",
                        name, type_shown(rows.get()));
        return SQLITE_OK;
      }
      content.emplace(std::move(name), value_in(rows.get(), *type));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
  }

  int write_in_transaction(const StoreValues& changes) {
    if (const int code = execute("BEGIN"); code != SQLITE_OK) return code;
    // The statement's own OR REPLACE, not a conflict clause that the table may declare on its
    // key, decides what a write over a name does; the check of the table counts on it.
    const Statement put = prepare("INSERT OR REPLACE INTO store VALUES (?, ?, ?)");
    if (!put) return sqlite3_errcode(database_.get());
    for (const auto& [name, value] : changes) {
      // Only what was found holds a blob or nothing, and the row that held it stays as it is.
      if (static_cast<int>(value.index()) > static_cast<int>(Type::kLast)) continue;
      bind(put.get(), 1, name);
      bind(put.get(), 2, static_cast<int>(value.index()));
      std::visit(
          [&]<typename Value>(const Value& content) {
            if constexpr (!std::same_as<Value, Blob> && !std::same_as<Value, Nothing>) {
              bind(put.get(), 3, content);
            }
          },
          value);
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

std::uintmax_t most_store_bytes(const KeyCatalogue& catalogue, std::uintmax_t page_size) {
  std::uintmax_t filled = 0;
  for (const auto& [name, value] : catalogue) filled += name.size() + value + kRowOverhead;
  // The log holds whole pages of the file. Smaller ones, and a size that no file may declare,
  // get the room of the default: a file whose header is damaged is then moved aside, not refused
  // for its size.
  const std::uintmax_t page = std::max(page_size, kDefaultPageSize);
  return filled * kRoom + kLogPages * page;
}

base::Result<OpenedStore> open_store(const std::string& folder, const KeyCatalogue& catalogue) {
  auto file = std::make_unique<StoreFile>(folder);
  if (const base::Status locked = file->lock(); !locked) return locked.error();
  OpenedStore opened;
  std::string unknown;
  int code = file->load(opened.content, unknown, catalogue);
  // A full or failing disk says nothing about the file, which then stays where it is.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
    const auto copy = file->move_aside();
    if (!copy) return copy.error();
    opened = {.damaged_copy = *copy};
    code = file->load(opened.content, unknown, catalogue);
  }
  if (code != SQLITE_OK) return file->failure(code);
  // Probably left by a later version of the game, which the player may go back to: every save
  // here would fail or lose what that version keeps.
  if (!unknown.empty()) return file->refusal(unknown);
  opened.disk = std::move(file);
  return opened;
}

}  // namespace tarnwick

#include "platform/store_schema.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/text.h"

namespace tarnwick {
namespace {

/// The layout number in the file's user version. Every store made so far has 0; a later game
/// that changes what the store holds raises it, and this one then leaves such a file alone.
constexpr int kStoreLayout = 0;
/// The tables that ANALYZE adds, as it declares them: statistics that only guide SQLite's choice
/// of plans. The second is made only by an SQLite built to sample keys, and another such SQLite
/// may have analysed the file. The tables of earlier samples, sqlite_stat2 and sqlite_stat3, this
/// SQLite does not make; they, another shape of these two, and any other object of such a name
/// are a tool's.
constexpr std::string_view kStatistics[] = {
    "CREATE TABLE sqlite_stat1(tbl,idx,stat)",
    "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)",
};
/// A name or declaration quoted in a message is cut to this many characters.
constexpr std::size_t kLongestQuote = 200;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

std::string text_in(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// What a file holds, as a message may quote it: escaped and cut short.
std::string shown(std::string_view text) { return base::printable(text, kLongestQuote); }

/// SQL's names and keywords are the same in either case.
std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
  });
  return text;
}

/// A piece of SQL as SQLite's tokenizer cuts a text.
struct Token {
  enum class Kind {
    kWord,    ///< A keyword, a name without quotes, a number or one mark such as "(".
    kName,    ///< A name in quotes, without them.
    kBroken,  ///< A quote that never closes, and the rest of the text: SQLite cannot parse it.
  };
  Kind kind = Kind::kWord;
  /// Lowered, since SQL reads names and keywords in either case.
  std::string text;

  bool operator==(const Token&) const = default;
};

/// Whether SQLite reads the byte as part of a word: letters, digits, "_", "$" and every byte of
/// UTF-8 beyond its first 128 characters.
bool in_word(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  return std::isalnum(byte) || letter == '_' || letter == '$' || byte >= 0x80;
}

/// The first `count` tokens of `sql`, without whitespace and comments. A name may stand in any of
/// SQL's four quotes ("x", [x], `x`, 'x'); inside all but brackets, a doubled quote is one.
std::vector<Token> tokens(std::string_view sql, std::size_t count = std::string_view::npos) {
  std::vector<Token> found;
  std::size_t at = 0;
  while (found.size() < count && at < sql.size()) {
    const char letter = sql[at];
    if (std::isspace(static_cast<unsigned char>(letter))) {
      ++at;
    } else if (sql.substr(at, 2) == "--") {
      at = std::min(sql.find('\n', at), sql.size());
    } else if (sql.substr(at, 2) == "/*") {
      const std::size_t end = sql.find("*/", at + 2);
      at = end == std::string_view::npos ? sql.size() : end + 2;
    } else if (letter == '"' || letter == '\'' || letter == '`' || letter == '[') {
      const char closing = letter == '[' ? ']' : letter;
      std::string name;
      std::size_t from = at + 1;
      for (;;) {
        const std::size_t close = sql.find(closing, from);
        if (close == std::string_view::npos) {
          found.push_back({Token::Kind::kBroken, lowered(std::string(sql.substr(at)))});
          return found;
        }
        name.append(sql.substr(from, close - from));
        from = close + 1;
        if (closing == ']' || from >= sql.size() || sql[from] != closing) break;
        name += closing;
        ++from;
      }
      found.push_back({Token::Kind::kName, lowered(std::move(name))});
      at = from;
    } else if (in_word(letter)) {
      const std::size_t end = std::find_if_not(sql.begin() + at, sql.end(), in_word) - sql.begin();
      found.push_back({Token::Kind::kWord, lowered(std::string(sql.substr(at, end - at)))});
      at = end;
    } else {
      found.push_back({Token::Kind::kWord, std::string(1, letter)});
      ++at;
    }
  }
  return found;
}

/// Whether a row of the schema, (type, name, sql), declares the object that it names, as every row
/// that SQLite writes does: "CREATE [UNIQUE | VIRTUAL] TYPE [IF NOT EXISTS] NAME ...". An index
/// that SQLite makes for a key has no text.
bool declares(sqlite3_stmt* row) {
  const std::string type = text_in(row, 0);
  const std::string name = lowered(text_in(row, 1));
  if (sqlite3_column_type(row, 2) == SQLITE_NULL) {
    return type == "index" && name.starts_with("sqlite_autoindex_");
  }
  constexpr std::size_t kMostTokens = 7;
  const std::vector<Token> words = tokens(text_in(row, 2), kMostTokens);
  std::size_t at = 0;
  const auto next_is = [&](std::string_view word) {
    if (at >= words.size() || words[at].text != word) return false;
    ++at;
    return true;
  };
  if (!next_is("create")) return false;
  if (!next_is("unique")) next_is("virtual");
  if (!next_is(type)) return false;
  if (next_is("if") && !(next_is("not") && next_is("exists"))) return false;
  return at < words.size() && words[at].text == name;
}

/// Whether a row of the schema, (type, name, sql), declares a table of statistics as ANALYZE
/// does, word for word.
bool analysed(sqlite3_stmt* row) {
  if (text_in(row, 0) != "table") return false;
  const std::vector<Token> declared = tokens(text_in(row, 2));
  return std::ranges::any_of(kStatistics, [&declared](std::string_view statistics) {
    return tokens(statistics) == declared;
  });
}

/// How SQLite converts a value that a column stores, from the column's declared type.
enum class Affinity { kInteger, kText, kBlob, kReal, kNumeric };

/// SQLite's rules, in their order, on the type as SQLite keeps it: a type that holds INT is an
/// integer's; CHAR, CLOB or TEXT a text's; BLOB or no type at all a blob's; REAL, FLOA or DOUB a
/// real's; any other a number's, and so is a type that is there but empty, as a quoted empty
/// name makes it: it turns the text "0012" into the number 12.
Affinity affinity_of(const std::optional<std::string>& declared) {
  if (!declared) return Affinity::kBlob;
  const std::string type = lowered(*declared);
  const auto holds = [&type](std::string_view part) { return type.find(part) != type.npos; };
  if (holds("int")) return Affinity::kInteger;
  if (holds("char") || holds("clob") || holds("text")) return Affinity::kText;
  if (holds("blob")) return Affinity::kBlob;
  if (holds("real") || holds("floa") || holds("doub")) return Affinity::kReal;
  return Affinity::kNumeric;
}

/// A column of the table store, as SQLite reads it from the declaration.
struct Column {
  std::string name;
  /// As SQLite keeps it: its words as the declaration spells them, a quoted one without its
  /// quotes; none for a column declared without a type, which differs from an empty one.
  std::optional<std::string> type;
  /// The column's place in the primary key, from 1; 0 outside it.
  int key = 0;
  bool not_null = false;
  bool has_default = false;
  /// Not 0 for a column that a plain insert does not write: a virtual table's hidden column (1)
  /// or a generated one (2 and 3).
  int hidden = 0;
  /// How the column's values compare; SQLite's default, BINARY, compares them byte for byte.
  std::string collation = "BINARY";
};
/// As kStoreTable makes them. A key of a table without rowids may not be null.
const std::vector<Column> kColumns = {{.name = "name", .type = "TEXT", .key = 1, .not_null = true},
                                      {.name = "type", .type = "INTEGER"},
                                      {.name = "value"}};

/// Whether a listing of the columns shows them alike: by name, in either case as SQL reads them,
/// by place in the key, and by the affinity of the declared type, which is all that SQLite takes
/// from it: INT is INTEGER, VARCHAR(20) is TEXT.
bool listed_alike(const Column& one, const Column& other) {
  return lowered(one.name) == lowered(other.name) &&
         affinity_of(one.type) == affinity_of(other.type) && one.key == other.key;
}

bool alike(const Column& one, const Column& other) {
  return listed_alike(one, other) && one.not_null == other.not_null &&
         one.has_default == other.has_default && one.hidden == other.hidden &&
         lowered(one.collation) == lowered(other.collation);
}

/// As SQL declares them: "name TEXT PRIMARY KEY, type INTEGER, value".
std::string listed(const std::vector<Column>& columns) {
  std::string listing;
  for (const Column& column : columns) {
    if (!listing.empty()) listing += ", ";
    listing += column.name;
    if (column.type) listing += " " + (column.type->empty() ? std::string("\"\"") : *column.type);
    if (column.key != 0) listing += " PRIMARY KEY";
  }
  return listing;
}

/// Every column of the table store; none if this SQLite cannot read its declaration.
std::vector<Column> columns_of(sqlite3* database) {
  const Statement info = prepare(database,
                                 "SELECT name, pk, \"notnull\", dflt_value IS NOT NULL, hidden "
                                 "FROM pragma_table_xinfo('store')");
  std::vector<Column> columns;
  while (info && sqlite3_step(info.get()) == SQLITE_ROW) {
    columns.push_back({.name = text_in(info.get(), 0),
                       .key = sqlite3_column_int(info.get(), 1),
                       .not_null = sqlite3_column_int(info.get(), 2) != 0,
                       .has_default = sqlite3_column_int(info.get(), 3) != 0,
                       .hidden = sqlite3_column_int(info.get(), 4)});
  }
  // No listing of the columns gives their collations, and a listing shows an empty type as no
  // type at all.
  for (Column& column : columns) {
    const char* type = nullptr;
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(database, "main", "store", column.name.c_str(), &type,
                                      &collation, nullptr, nullptr, nullptr) != SQLITE_OK) {
      return {};
    }
    if (type) column.type = type;
    column.collation = collation ? collation : "";
  }
  return columns;
}

/// Whether the table store keeps its rows by its key, without rowids, and takes a value of any
/// type in any column, as the game's does: a STRICT table fails each save of a number in the
/// untyped value.
bool keyed_by_rows_of_any_type(sqlite3* database) {
  const Statement table =
      prepare(database, "SELECT wr, strict FROM pragma_table_list('store') WHERE schema = 'main'");
  return table && sqlite3_step(table.get()) == SQLITE_ROW &&
         sqlite3_column_int(table.get(), 0) != 0 && sqlite3_column_int(table.get(), 1) == 0;
}

/// Whether the index of the table's key compares names byte for byte, as the column does, even
/// where the key's own declaration names another collation; that would make names that the game
/// keeps apart one row. The index's order may go either way: the game reads every row into a map.
bool key_compared_bytewise(sqlite3* database) {
  const Statement key =
      prepare(database,
              "SELECT lower(column.coll) FROM pragma_index_list('store') AS list, "
              "pragma_index_xinfo(list.name) AS column WHERE list.origin = 'pk' AND column.key");
  bool bytewise = false;
  int columns = 0;
  while (key && sqlite3_step(key.get()) == SQLITE_ROW) {
    bytewise = text_in(key.get(), 0) == "binary";
    ++columns;
  }
  return columns == 1 && bytewise;
}

/// Words that SQLite reads in a declaration of the game's table without changing what the game's
/// statements do: the order of the key, which no read depends on, and a conflict clause on the
/// key, which the game's one write overrides with its own "OR REPLACE".
constexpr std::string_view kHarmlessWords[] = {"asc",  "desc",   "on",      "conflict", "abort",
                                               "fail", "ignore", "replace", "rollback"};
/// Words that a name follows, whatever it is: a constraint's, which changes nothing, and a
/// collation's, which SQLite gives for each column and the key.
constexpr std::string_view kNamingWords[] = {"constraint", "collate"};
/// A constraint that SQLite reports for each column. On the key of a table without rowids it
/// changes nothing, since SQLite never lets that key be null; on another column it is refused.
constexpr std::string_view kNotNull = "NOT NULL";

/// Whether `tokens` begin with `part`, quotes and all.
bool begins_with(std::span<const Token> tokens, std::span<const Token> part) {
  return tokens.size() >= part.size() && std::ranges::equal(tokens.first(part.size()), part);
}

/// Whether a declaration says nothing in words that the game's does not, besides the harmless
/// ones, the names that follow a naming word, NOT NULL, and each column's type where it stands.
/// SQLite keeps a check or a conflict clause only in the text, and every clause of the grammar,
/// now or in a later SQLite, needs a word of its own. The game refuses each that it does not know
/// to be harmless, whether it would change a save or not: a check makes saves fail, and a default
/// or a reference tells that another program made the table. A name in quotes says nothing of the
/// kind; the columns, their types and NOT NULL, which SQLite reports, are compared apart.
bool in_the_games_words(std::string_view declaration, const std::vector<Column>& columns) {
  static const std::vector<Token> kGameTokens = tokens(kStoreTable);
  static const std::vector<Token> kNotNullTokens = tokens(kNotNull);
  std::vector<std::string> words;
  std::ranges::transform(kGameTokens, std::back_inserter(words), &Token::text);
  words.insert(words.end(), std::begin(kHarmlessWords), std::end(kHarmlessWords));
  const std::vector<Token> declared = tokens(declaration);
  const auto is = [](const auto& range, const auto& value, auto part) {
    return std::ranges::find(range, value, part) != std::ranges::end(range);
  };
  const auto is_mark = [](const Token& token, std::string_view mark) {
    return token.kind == Token::Kind::kWord && token.text == mark;
  };
  if (is(declared, Token::Kind::kBroken, &Token::kind)) return false;
  const std::span<const Token> all(declared);
  // The columns and the table's constraints stand in the first parentheses, each after the
  // opening one or a comma.
  int depth = 0;
  bool opens_definition = false;
  for (std::size_t at = 0; at < all.size(); ++at) {
    const Token& token = all[at];
    const bool opening = std::exchange(opens_definition, false);
    const auto column =
        std::ranges::find(columns, token.text, [](const Column& one) { return lowered(one.name); });
    if (is_mark(token, "(")) {
      opens_definition = ++depth == 1;
    } else if (is_mark(token, ")")) {
      --depth;
    } else if (is_mark(token, ",")) {
      opens_definition = depth == 1;
    } else if (opening && column != columns.end()) {
      // A column's name, and then its type as SQLite kept it. A word of a type changes at most
      // the affinity, but elsewhere it may open a clause, so it is taken only where it stands. A
      // type in quotes, which SQLite keeps without them, is a name here.
      const std::vector<Token> type = column->type ? tokens(*column->type) : std::vector<Token>();
      if (begins_with(all.subspan(at + 1), type)) at += type.size();
      continue;
    }
    if (token.kind == Token::Kind::kName) continue;
    if (begins_with(all.subspan(at), kNotNullTokens)) {
      at += kNotNullTokens.size() - 1;
    } else if (is(kNamingWords, token.text, std::identity())) {
      if (at + 1 == all.size()) return false;
      ++at;
    } else if (!is(words, token.text, std::identity())) {
      return false;
    }
  }
  return true;
}

std::string declared_otherwise(std::string_view declaration) {
  return fmt::format("its table store is declared as \"{}\", not as \"{}\"", shown(declaration),
                     kStoreTable);
}

/// How the table store differs from the game's, however the two declarations are spelt; empty if
/// it does not.
std::string table_differs(sqlite3* database, std::string_view declaration) {
  const std::string declared = declared_otherwise(declaration);
  const std::vector<Column> columns = columns_of(database);
  // A declaration that this SQLite cannot read has no columns to compare.
  if (columns.empty()) return declared;
  std::vector<Column> stored;
  std::ranges::copy_if(columns, std::back_inserter(stored),
                       [](const Column& column) { return column.hidden == 0; });
  if (!std::ranges::equal(stored, kColumns, listed_alike)) {
    return fmt::format("its table store is ({}), not ({})", shown(listed(stored)),
                       listed(kColumns));
  }
  if (!std::ranges::equal(columns, kColumns, alike) || !keyed_by_rows_of_any_type(database) ||
      !key_compared_bytewise(database) || !in_the_games_words(declaration, columns)) {
    return declared;
  }
  return {};
}

}  // namespace

int recognise_layout(sqlite3* database, std::string& unknown, bool& has_table) {
  const Statement version = prepare(database, "PRAGMA user_version");
  if (!version || sqlite3_step(version.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  if (const int layout = sqlite3_column_int(version.get(), 0); layout != kStoreLayout) {
    unknown =
        fmt::format("saved in layout {}, which this version of the game does not know", layout);
    return SQLITE_OK;
  }
  // Lists the schema as the file holds it: an object that only a later SQLite understands would
  // otherwise fail every statement, as if the file were damaged.
  sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
  const Statement objects =
      prepare(database, "SELECT type, name, sql, lower(tbl_name) FROM sqlite_schema");
  if (!objects) return sqlite3_errcode(database);
  std::string table;
  bool keyed_apart = false;
  std::string other;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(objects.get())) == SQLITE_ROW) {
    const std::string type = text_in(objects.get(), 0);
    const std::string name = text_in(objects.get(), 1);
    // A row that does not declare what it names is damage, not another program's object.
    if (!declares(objects.get())) return SQLITE_CORRUPT;
    if (type == "table" && lowered(name) == "store" && !has_table) {
      has_table = true;
      table = text_in(objects.get(), 2);
    } else if (type == "index" && text_in(objects.get(), 3) == "store" &&
               sqlite3_column_type(objects.get(), 2) == SQLITE_NULL) {
      // SQLite indexes a key of a table with rowids, and a unique column, apart from the table;
      // the game's table has neither.
      keyed_apart = true;
    } else if (!analysed(objects.get()) && other.empty()) {
      other = fmt::format("{} {}", shown(type), shown(name));
    }
  }
  sqlite3_exec(database, "PRAGMA writable_schema = OFF", nullptr, nullptr, nullptr);
  if (code != SQLITE_DONE) return code;
  // An empty file is a new store; the set-up makes the table.
  if (!has_table && other.empty() && !keyed_apart) return SQLITE_OK;
  // Another object comes first: SQLite reads none of the table's columns while it cannot parse
  // the whole schema.
  if (!has_table) {
    unknown = "holds other tables than the game's table store";
  } else if (!other.empty()) {
    unknown = fmt::format("holds the {} besides the game's table store", other);
  } else if (keyed_apart) {
    unknown = declared_otherwise(table);
  } else {
    unknown = table_differs(database, table);
  }
  return SQLITE_OK;
}

}  // namespace tarnwick

/*
 * Reads picture sources and works out which definitions each of them can see. Library::load parses
 * a file and passes its top-level elements to define, which records parts and tables and follows
 * imports, and these lead back into load. Every finished Source has a flat list of visible
 * sources, searched from back to front, so the order in which that list is filled decides which
 * definition wins. loading_ holds the chain of files being read, and sources_ the finished ones.
 */
#include "bake/pictures/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "bake/folders.h"
#include "base/text.h"

namespace bake::pictures {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSourceFolder = "content/pictures";
constexpr const char* kSharedFolder = "content/pictures/shared";

// Checked before reading, so that the message names the place that refers to the file. Hands the
// path back for use inside a call.
fs::path existing(const fs::path& file, const std::string& place) {
  if (!fs::exists(file)) throw SourceError(fmt::format("{}: no file {}", place, file.string()));
  return file;
}

std::ptrdiff_t line_at(std::string_view text, std::ptrdiff_t offset) {
  return 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(offset)), '\n');
}

/// The first line names the columns. Rows may stop early; the cells left out are empty.
Table parse_table(const std::string& text, char separator, const std::string& file,
                  std::ptrdiff_t first_line) {
  Table table;
  for (const base::Line& line : base::lines({file, text})) {
    const std::string_view row = base::trim(line.text);
    if (row.empty() || row.starts_with('#')) continue;
    std::vector<std::string> cells;
    // Splits the untrimmed line, since trimming a row of tabs would drop its empty outer cells and
    // shift the rest to other columns.
    for (const auto cell : base::split(line.text, separator)) cells.emplace_back(base::trim(cell));
    if (table.columns.empty()) {
      table.columns = std::move(cells);
      continue;
    }
    if (cells.size() > table.columns.size()) {
      throw SourceError(
          fmt::format("{}:{}: more cells than columns", file, first_line + line.number - 1));
    }
    // From here on every row has exactly one cell per column, so readers may index it by column.
    cells.resize(table.columns.size());
    table.rows.push_back(std::move(cells));
  }
  return table;
}

template <typename Map>
const typename Map::mapped_type* find_visible(const Source& from, Map Source::*definitions,
                                              std::string_view name) {
  // Backwards, so that a file's own definitions hide imported ones, and those hide the shared
  // ones.
  for (const Source* source : from.visible | std::views::reverse) {
    const Map& map = source->*definitions;
    if (const auto found = map.find(name); found != map.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

std::string Element::place() const {
  return fmt::format("{}:{}", source->name, node ? line_at(source->text, node.offset_debug()) : 1);
}

const Element* Source::find_part(std::string_view part) const {
  return find_visible(*this, &Source::parts, part);
}

const Table* Source::find_table(std::string_view table) const {
  return find_visible(*this, &Source::tables, table);
}

// project_ has to be initialized before shared_, which is built from it. Its normal form makes the
// paths in shared_, loading_ and sources_ comparable.
Library::Library(fs::path project)
    : project_(fs::absolute(project).lexically_normal()),
      shared_(files_below(project_ / kSharedFolder, ".svg")) {}

std::vector<fs::path> Library::files() const {
  return files_below(project_ / kSourceFolder, ".svg");
}

const Source& Library::load(const fs::path& file) {
  // An absolute `file` replaces project_ here. The normal form lets different spellings of a path
  // find the same entry.
  const fs::path path = (project_ / file).lexically_normal();
  if (const auto known = sources_.find(path); known != sources_.end()) return *known->second;

  // On the heap, because elements and other sources' visible lists keep pointers to it, which must
  // survive the move into the map.
  auto source = std::make_unique<Source>();
  source->name = path.lexically_relative(project_).string();
  source->text = read(path);
  if (const auto parsed = source->document.load_string(source->text.c_str()); !parsed) {
    throw SourceError(fmt::format("{}:{}: {}", source->name, line_at(source->text, parsed.offset),
                                  parsed.description()));
  }
  const pugi::xml_node root = source->document.child("pictures");
  if (!root) throw SourceError(source->name + ":1: the outermost element must be <pictures>");

  loading_.push_back(path);
  try {
    // Shared files do not get each other automatically: with two of them, each would load the
    // other and be reported as a circle. They need an explicit import.
    if (std::ranges::find(shared_, path) == shared_.end()) {
      for (const fs::path& shared : shared_) import(*source, shared, source->name + ":1");
    }
    for (const pugi::xml_node node : root.children()) define(*source, node);
  } catch (const SourceError&) {
    loading_.pop_back();
    throw;
  }
  loading_.pop_back();
  // Added last, so that the file's own definitions are found first. A source that failed never
  // gets here and is not stored.
  source->visible.push_back(source.get());
  return *(sources_[path] = std::move(source));
}

// emplace keeps the first definition and reports a second one of the same name. This concerns one
// file only; the same name in another file is hidden, not refused. Elements of other kinds are
// passed over.
void Library::define(Source& source, pugi::xml_node node) {
  const std::string_view kind = node.name();
  const std::string name = node.attribute("name").value();
  const std::string file = node.attribute("file").value();
  const Element element{&source, node};
  bool is_new = true;
  if (kind == "import") {
    import(source, existing(project_ / kSourceFolder / file, element.place()), element.place());
  } else if (kind == "part") {
    is_new = source.parts.emplace(name, element).second;
  } else if (kind == "table" && file.empty()) {
    const auto line = line_at(source.text, node.offset_debug());
    is_new =
        source.tables.emplace(name, parse_table(node.text().get(), '|', source.name, line)).second;
  } else if (kind == "table") {
    // Unlike an import, which is looked up under content/pictures, this path starts at the
    // project's folder.
    const std::string text = read(existing(project_ / file, element.place()));
    is_new = source.tables.emplace(name, parse_table(text, '\t', file, 1)).second;
  }
  if (!is_new) throw SourceError(fmt::format("{}: \"{}\" is defined twice", element.place(), name));
}

void Library::import(Source& source, const fs::path& file, const std::string& place) {
  // Must come before load: a file still being read is not yet in sources_, so load would start on
  // it again without end.
  if (std::ranges::find(loading_, file.lexically_normal()) != loading_.end()) {
    throw SourceError(place + ": the imports go round in a circle");
  }
  // The list ends with the imported file itself. If a imports b and then c, and both import d, a
  // sees d, b, c, a, and c's definitions win over b's.
  for (const Source* other : load(file).visible) {
    if (std::ranges::find(source.visible, other) == source.visible.end()) {
      source.visible.push_back(other);
    }
  }
}

}  // namespace bake::pictures

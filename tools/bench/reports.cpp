/*
 * Merges the text that separate benchmark processes wrote into a single report. `joined` picks the
 * way by format: JSON is parsed and its benchmark lists are chained, CSV is split into lines and
 * fields and laid out again under a merged header, and console text is strung together. For JSON
 * and CSV, one report that can't be used fails the whole join, as does having no reports at all.
 */
#include "bench/reports.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

namespace bench {
namespace {

using Fields = std::vector<std::string>;

constexpr int kJsonIndent = 2;

/// The fields of a CSV line as they are written, quotes and all: a quoted name may hold commas.
Fields fields_of(std::string_view line) {
  // Begins with one empty field, so a line always yields one field more than it has commas outside
  // quotes.
  Fields fields(1);
  bool quoted = false;
  for (const char letter : line) {
    // A doubled quote inside a quoted name flips this twice and so changes nothing.
    if (letter == '"') quoted = !quoted;
    if (letter == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += letter;
    }
  }
  return fields;
}

// The views point into `text`, which must outlive them. Blank lines are dropped: "a\n\nb" gives
// "a" and "b".
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    if (end > 0) lines.push_back(text.substr(0, end));
    // The limit matters for a last line without a newline, where `end + 1` would pass the end of
    // the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::string line_of(const Fields& fields) {
  std::string line;
  for (size_t column = 0; column < fields.size(); ++column) {
    if (column > 0) line += ',';
    line += fields[column];
  }
  return line + "\n";
}

base::Result<std::string> joined_json(const std::vector<std::string>& reports) {
  nlohmann::ordered_json document;
  auto benchmarks = nlohmann::ordered_json::array();
  for (const std::string& report : reports) {
    // Without exceptions: bad text comes back as a discarded value, which the next line tests for.
    auto part = nlohmann::ordered_json::parse(report, nullptr, false);
    if (part.is_discarded() || !part.contains("benchmarks")) {
      return base::Error{"a benchmark's process wrote no JSON report"};
    }
    // The first report lends everything around the list; its own "benchmarks" are replaced after
    // the loop, once those of all reports are gathered.
    if (document.empty()) document = part;
    for (auto& benchmark : part["benchmarks"]) benchmarks.push_back(std::move(benchmark));
  }
  if (document.empty()) return base::Error{"no benchmark reported"};
  document["benchmarks"] = std::move(benchmarks);
  return document.dump(kJsonIndent) + "\n";
}

/// Each process names in its header only the counters of its own benchmark.
base::Result<std::string> joined_csv(const std::vector<std::string>& reports) {
  Fields header;
  std::vector<std::vector<std::pair<std::string, std::string>>> rows;
  for (const std::string& report : reports) {
    const auto lines = lines_of(report);
    if (lines.empty()) return base::Error{"a benchmark's process wrote no CSV report"};
    const Fields names = fields_of(lines.front());
    for (const std::string& name : names) {
      // New columns go to the end, in the order in which they are first met.
      if (std::ranges::find(header, name) == header.end()) header.push_back(name);
    }
    for (const std::string_view line : std::span(lines).subspan(1)) {
      const Fields values = fields_of(line);
      // Values are kept with their column's name because the header can still grow with later
      // reports. Headers "name,a" and "name,b" merge to "name,a,b", and a row "y,2" of the second
      // becomes "y,,2".
      auto& row = rows.emplace_back();
      // A row shorter or longer than its header is read only as far as both reach.
      for (size_t column = 0; column < std::min(values.size(), names.size()); ++column) {
        row.emplace_back(names[column], values[column]);
      }
    }
  }
  if (header.empty()) return base::Error{"no benchmark reported"};
  std::string document = line_of(header);
  for (const auto& row : rows) {
    // Columns that the row's own report lacked stay empty.
    Fields values(header.size());
    for (const auto& [name, value] : row) {
      values[std::ranges::find(header, name) - header.begin()] = value;
    }
    document += line_of(values);
  }
  return document;
}

}  // namespace

std::optional<Format> format_named(std::string_view name) {
  if (name == "console") return Format::kConsole;
  if (name == "json") return Format::kJson;
  if (name == "csv") return Format::kCsv;
  return std::nullopt;
}

base::Result<std::string> joined(Format format, const std::vector<std::string>& reports) {
  switch (format) {
    case Format::kJson:
      return joined_json(reports);
    case Format::kCsv:
      return joined_csv(reports);
    case Format::kConsole:
      break;
  }
  std::string table;
  for (const std::string& report : reports) table += report;
  return table;
}

}  // namespace bench

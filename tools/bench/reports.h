// The reports of benchmarks that each ran in a process of their own, joined into one document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace bench {

/// The formats in which the benchmarks report.
enum class Format { kConsole, kJson, kCsv };

/// By the name that the options give it, such as "json".
[[nodiscard]] std::optional<Format> format_named(std::string_view name);

/// One document from the reports of single processes, in their order: for JSON the context of
/// the first and the benchmarks of all, for CSV one header with the columns of all. The
/// console's processes print one table between them already, so their rows are only joined.
[[nodiscard]] base::Result<std::string> joined(Format format,
                                               const std::vector<std::string>& reports);

}  // namespace bench

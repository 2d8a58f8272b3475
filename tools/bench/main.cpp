// tarnwick-bench: the game's speed and memory, with SDL's software renderer at the design size.
//
// Each benchmark runs in a process of its own, forked before it starts, so that its peak memory
// holds nothing that an earlier one left on the heap. In every format, on the screen and in the
// file of --benchmark_out, their reports make one document all the same.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/files.h"
#include "bench/reports.h"

namespace {

using bench::Format;

/// Prints the rows of one process into the table that the first process began.
class TableRows : public benchmark::ConsoleReporter {
 public:
  TableRows(size_t name_width, bool opens_table, bool in_colour)
      : ConsoleReporter(in_colour ? OO_Color : OO_None),
        name_width_(name_width),
        opens_table_(opens_table) {}

  bool ReportContext(const Context& context) override {
    if (opens_table_) ConsoleReporter::ReportContext(context);
    name_field_width_ = name_width_;
    printed_header_ = !opens_table_;
    return true;
  }

 private:
  size_t name_width_;
  bool opens_table_;
};

/// Hands each report to the screen's reporter and to the file's, if there is one.
class BothReporters : public benchmark::BenchmarkReporter {
 public:
  BothReporters(BenchmarkReporter& shown, BenchmarkReporter* filed)
      : shown_(shown), filed_(filed) {}

  bool ReportContext(const Context& context) override {
    const bool shown = shown_.ReportContext(context);
    return (!filed_ || filed_->ReportContext(context)) && shown;
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    shown_.ReportRuns(runs);
    if (filed_) filed_->ReportRuns(runs);
  }
  void Finalize() override {
    shown_.Finalize();
    if (filed_) filed_->Finalize();
  }

 private:
  BenchmarkReporter& shown_;
  BenchmarkReporter* filed_;
};

/// Where a report goes besides the screen, as --benchmark_out and --benchmark_out_format ask.
/// The processes of single benchmarks do not write it, since each would write it anew.
struct ReportFile {
  std::string path;
  Format format = Format::kJson;
};

/// Takes the options of the report file out of the arguments.
base::Result<std::optional<ReportFile>> take_report_file(int& argc, char** argv) {
  constexpr std::string_view kPath = "--benchmark_out=";
  constexpr std::string_view kFormat = "--benchmark_out_format=";
  ReportFile file;
  std::optional<base::Error> error;
  int kept = 1;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument.starts_with(kPath)) {
      file.path = argument.substr(kPath.size());
    } else if (argument.starts_with(kFormat)) {
      const auto format = bench::format_named(argument.substr(kFormat.size()));
      if (!format) error = base::Error{"unknown format: " + std::string(argument)};
      file.format = format.value_or(Format::kJson);
    } else {
      argv[kept++] = argv[index];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  if (error) return *error;
  if (file.path.empty()) return std::optional<ReportFile>();
  return std::optional(file);
}

// The library means to drop its CSV, but offers it still, and a script may read it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
using CsvReporter = benchmark::CSVReporter;
#pragma GCC diagnostic pop

Format format_of(benchmark::BenchmarkReporter* reporter) {
  if (dynamic_cast<benchmark::JSONReporter*>(reporter)) return Format::kJson;
  if (dynamic_cast<CsvReporter*>(reporter)) return Format::kCsv;
  return Format::kConsole;
}

/// A reporter of one process; only the table needs to know where it stands among the others.
std::unique_ptr<benchmark::BenchmarkReporter> reporter_for(Format format, size_t name_width,
                                                           bool first, bool in_colour) {
  switch (format) {
    case Format::kJson:
      return std::make_unique<benchmark::JSONReporter>();
    case Format::kCsv:
      return std::make_unique<CsvReporter>();
    case Format::kConsole:
      break;
  }
  return std::make_unique<TableRows>(name_width, first, in_colour);
}

/// Waits for a child and answers whether it ended well.
bool ended_well(pid_t child, const std::string& what) {
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return true;
  std::fprintf(stderr, "%s: the process ended with status %d\n", what.c_str(), status);
  return false;
}

/// The names of the benchmarks that the filter selects, as a child lists them.
std::vector<std::string> chosen_benchmarks() {
  int ends[2];
  if (pipe(ends) != 0) return {};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    close(ends[0]);
    close(ends[1]);
    char program[] = "tarnwick-bench";
    char list[] = "--benchmark_list_tests=true";
    char* arguments[] = {program, list, nullptr};
    int count = 2;
    benchmark::Initialize(&count, arguments);
    benchmark::RunSpecifiedBenchmarks();
    std::fflush(stdout);
    _exit(EXIT_SUCCESS);
  }
  close(ends[1]);
  std::vector<std::string> names;
  std::string name;
  char letter = 0;
  while (read(ends[0], &letter, 1) == 1) {
    if (letter != '\n') {
      name += letter;
    } else if (!name.empty()) {
      names.push_back(std::exchange(name, {}));
    }
  }
  close(ends[0]);
  if (child < 0 || !ended_well(child, "listing the benchmarks")) return {};
  return names;
}

/// A filter that matches this name alone.
std::string only(const std::string& name) {
  std::string pattern = "^";
  for (const char letter : name) {
    if (std::string_view(".[]{}()*+?^$|\\").find(letter) != std::string_view::npos) pattern += '\\';
    pattern += letter;
  }
  return pattern + "$";
}

/// What the processes of single benchmarks wrote, in their order, and whether all ended well.
struct Reports {
  std::vector<std::string> shown;
  std::vector<std::string> filed;
  bool all_well = true;
};

/// The table is printed straight away, so that its rows come as the benchmarks end; the other
/// formats are read back, to be joined.
Reports run_each_alone(const std::vector<std::string>& names, Format shown,
                       const std::optional<ReportFile>& file) {
  size_t name_width = 0;
  for (const std::string& name : names) name_width = std::max(name_width, name.size());
  const base::TemporaryFolder folder;
  const auto path_of = [&](size_t index, std::string_view what) {
    return folder.path() / (std::to_string(index) + std::string(what));
  };
  Reports reports;
  for (size_t index = 0; index < names.size(); ++index) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
      benchmark::SetBenchmarkFilter(only(names[index]));
      const bool first = index == 0;
      std::ostringstream shown_text;
      std::ostringstream filed_text;
      const auto screen = reporter_for(shown, name_width, first, isatty(STDOUT_FILENO) != 0);
      if (shown != Format::kConsole) screen->SetOutputStream(&shown_text);
      std::unique_ptr<benchmark::BenchmarkReporter> filed;
      if (file) {
        filed = reporter_for(file->format, name_width, first, false);
        filed->SetOutputStream(&filed_text);
      }
      BothReporters both(*screen, filed.get());
      benchmark::RunSpecifiedBenchmarks(&both);
      const bool written = base::write_file(path_of(index, ".shown"), shown_text.str()) &&
                           base::write_file(path_of(index, ".filed"), filed_text.str());
      std::fflush(stdout);
      std::fflush(stderr);
      _exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    reports.all_well = child > 0 && ended_well(child, names[index]) && reports.all_well;
    for (auto [what, texts] : {std::pair{".shown", &reports.shown}, {".filed", &reports.filed}}) {
      if (auto text = base::read_file(path_of(index, what))) texts->push_back(std::move(*text));
    }
  }
  return reports;
}

/// Prints a document, or why there is none.
bool put(const base::Result<std::string>& document, std::FILE* stream) {
  if (!document) {
    std::fprintf(stderr, "tarnwick-bench: %s\n", document.error().message.c_str());
    return false;
  }
  return std::fputs(document->c_str(), stream) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto taken = take_report_file(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  if (!taken) {
    std::fprintf(stderr, "tarnwick-bench: %s\n", taken.error().message.c_str());
    return EXIT_FAILURE;
  }
  const std::optional<ReportFile>& file = *taken;
  const Format shown = format_of(benchmark::CreateDefaultDisplayReporter());
  const std::vector<std::string> names = chosen_benchmarks();
  const Reports reports = run_each_alone(names, shown, file);
  bool all_well = !names.empty() && reports.all_well;
  if (shown != Format::kConsole) {
    all_well = put(bench::joined(shown, reports.shown), stdout) && all_well;
  }
  if (file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file->path.c_str(), "w"),
                                                              std::fclose);
    if (!out) std::fprintf(stderr, "tarnwick-bench: cannot write %s\n", file->path.c_str());
    all_well = out && put(bench::joined(file->format, reports.filed), out.get()) && all_well;
  }
  benchmark::Shutdown();
  return all_well ? EXIT_SUCCESS : EXIT_FAILURE;
}

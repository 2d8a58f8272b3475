// tarnwick-bench: the game's speed and memory, with SDL's software renderer at the design size.
//
// Each benchmark runs in a process of its own, forked before it starts, so that its peak memory
// holds nothing that an earlier one left on the heap. Their rows make one table all the same.
// Other formats than the table run all benchmarks in this one process.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// Prints the rows of one process into the table that the first process began.
class TableRows : public benchmark::ConsoleReporter {
 public:
  TableRows(size_t name_width, bool opens_table)
      : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Color : OO_None),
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  if (!dynamic_cast<benchmark::ConsoleReporter*>(benchmark::CreateDefaultDisplayReporter())) {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
  }
  const std::vector<std::string> names = chosen_benchmarks();
  size_t name_width = 0;
  for (const std::string& name : names) name_width = std::max(name_width, name.size());
  bool all_well = !names.empty();
  for (const std::string& name : names) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
      benchmark::SetBenchmarkFilter(only(name));
      TableRows rows(name_width, &name == &names.front());
      benchmark::RunSpecifiedBenchmarks(&rows);
      std::fflush(stdout);
      std::fflush(stderr);
      _exit(EXIT_SUCCESS);
    }
    all_well = child > 0 && ended_well(child, name) && all_well;
  }
  benchmark::Shutdown();
  return all_well ? EXIT_SUCCESS : EXIT_FAILURE;
}

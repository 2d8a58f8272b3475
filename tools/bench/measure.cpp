/*
 * Times work on a clock that never steps back, turns lists of times into counters on the
 * benchmark's state, and reads memory figures from the text that Linux keeps under /proc. A
 * PeakMemory resets the kernel's high-water mark when made, and its report reads that mark back
 * through `memory_mib`.
 */
#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "base/files.h"

namespace bench {

double milliseconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void report_spread(benchmark::State& state, std::vector<double> milliseconds,
                   const std::string& prefix) {
  if (milliseconds.empty()) return state.SkipWithError("nothing was measured");
  // The picks below go by position, so they need ascending order. With 20 samples the median is
  // index 10, the upper of the middle two, and the 99th percentile is index 19, the same as the
  // worst.
  std::ranges::sort(milliseconds);
  state.counters[prefix + "samples"] = static_cast<double>(milliseconds.size());
  state.counters[prefix + "median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters[prefix + "p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters[prefix + "worst_ms"] = milliseconds.back();
}

double memory_mib(const std::string& process, const std::string& line) {
  constexpr double kKibPerMib = 1024;
  const std::string status = *base::read_file("/proc/" + process + "/status");
  // Skips past the name and its colon; `stod` then passes over the blanks and stops at the unit.
  return std::stod(status.substr(status.find(line + ":") + line.size() + 1)) / kKibPerMib;
}

PeakMemory::PeakMemory() {
  // Starts the high-water mark again from what is resident now.
  std::ofstream("/proc/self/clear_refs") << "5";
}

void PeakMemory::report(benchmark::State& state) const {
  state.counters["peak_MiB"] = memory_mib("self", "VmHWM");
}

}  // namespace bench

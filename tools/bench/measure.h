// Stopwatches and statistics that the benchmarks share.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

[[nodiscard]] double milliseconds_of(const std::function<void()>& work);

/// Adds the median, the 99th percentile and the longest of some times to the report, under names
/// that begin with `prefix`.
void report_spread(benchmark::State& state, std::vector<double> milliseconds,
                   const std::string& prefix = {});

/// A memory line of /proc/`process`/status, such as "VmRSS", in MiB.
[[nodiscard]] double memory_mib(const std::string& process, const std::string& line);

/// The most memory that this process holds at any one time from the making of this to `report`.
class PeakMemory {
 public:
  PeakMemory();
  /// As "peak_MiB".
  void report(benchmark::State& state) const;
};

/// For a benchmark that takes its own samples in one pass.
inline void run_once(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace bench

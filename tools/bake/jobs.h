// Incremental, parallel baking: a step lists its jobs and only the stale ones run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

struct Job {
  /// The files it writes, below the assets folder. The first one names the job.
  std::vector<std::string> outputs;
  /// base::hash of everything the outputs depend on.
  std::uint64_t fingerprint = 0;
  /// Runs on any thread, and throws to fail.
  std::function<void()> run;
  /// Where a lasting change to the outputs goes, as its maintainer opens it ("FILE:LINE"). Those
  /// of a job that says so are watched: one that was changed after the bake wrote it is never
  /// kept or replaced without a notice.
  std::string made_from;
};

/// Runs the jobs whose fingerprint has changed or whose output is gone, showing progress, and
/// removes what jobs of this step once wrote and none writes now. The code in tools/bake/`step`/
/// counts into every fingerprint.
///
/// A watched output that differs from what the bake wrote is named in a notice. While its job is
/// fresh it is kept as it is; before it is laid afresh or removed, it is moved to the same place
/// below assets/edited/, where the game never looks.
void run_jobs(std::string_view step, const std::vector<Job>& jobs, const Folders& folders,
              Report& report);

/// Calls `work` with 0 to `count` - 1, spread over the processor's cores. It must not throw.
void in_parallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake

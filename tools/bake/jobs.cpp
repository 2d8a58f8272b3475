#include "bake/jobs.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "base/files.h"
#include "base/random.h"
#include "base/text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// What the bake remembers of an output.
struct Stamp {
  /// Of what it was made from, or "failed".
  std::string fingerprint;
  /// base::hash of the bytes that the bake wrote, for a watched output; empty where they are not
  /// known, as in a stamps file of two columns.
  std::string bytes;
};

/// Each output with its stamp, one a line: OUTPUT, FINGERPRINT and BYTES between tabs.
using Stamps = std::map<std::string, Stamp>;

/// Where a watched output goes before it is replaced or removed, below the assets folder.
constexpr std::string_view kEditedFolder = "edited";

Stamps read_stamps(const fs::path& path) {
  Stamps stamps;
  const auto text = base::read_file(path);
  if (!text) return stamps;
  for (const std::string_view line : base::split(*text, '\n')) {
    const auto cells = base::split(line, '\t');
    if (cells.size() == 2 || cells.size() == 3) {
      stamps[std::string(cells[0])] = {std::string(cells[1]),
                                       cells.size() == 3 ? std::string(cells[2]) : ""};
    }
  }
  return stamps;
}

void write_stamps(const fs::path& path, const Stamps& stamps) {
  std::string text;
  for (const auto& [output, stamp] : stamps) {
    text += fmt::format("{}\t{}", output, stamp.fingerprint);
    text += stamp.bytes.empty() ? "\n" : fmt::format("\t{}\n", stamp.bytes);
  }
  write(path, text);
}

/// What the stamps hold of a file's bytes; empty if there is no such file.
std::string hash_of_file(const fs::path& path) {
  const auto bytes = base::read_file(path);
  return bytes ? fmt::format("{:x}", base::hash(*bytes)) : "";
}

/// A path as its maintainer opens it: from the top of the project, where it lies below it.
std::string shown(const fs::path& path, const Folders& folders) {
  const fs::path relative = path.lexically_relative(folders.source);
  return relative.empty() || *relative.begin() == ".." ? path.string() : relative.string();
}

/// Moves a changed output to the same place below the edited folder, over an earlier copy, and
/// answers where that is.
std::string set_aside(const std::string& output, const Folders& folders) {
  const fs::path copy = folders.assets / kEditedFolder / output;
  fs::create_directories(copy.parent_path());
  fs::rename(folders.assets / output, copy);
  return shown(copy, folders);
}

/// An output of a watched job, or one that a watched job once wrote and none writes now.
struct Watched {
  std::string output;
  /// None for such an orphan.
  const Job* job;
  bool fresh;
  /// As the stamps remember them, and as they are now.
  std::string baked;
  std::string now;
};

/// Names each watched output that differs from what the bake wrote. One of a fresh job is kept,
/// and the stamps go on remembering the bake's bytes, so that it is named at every bake; any
/// other is set aside. The outputs of a stale job get their bytes once it has run.
void look_after(std::vector<Watched>& watched, Stamps& after, const Folders& folders,
                Report& report) {
  in_parallel(watched.size(), [&](size_t index) {
    watched[index].now = hash_of_file(folders.assets / watched[index].output);
  });
  for (const Watched& output : watched) {
    const bool changed = !output.baked.empty() && !output.now.empty() && output.baked != output.now;
    const std::string file = shown(folders.assets / output.output, folders);
    if (output.job == nullptr) {
      if (changed) {
        report.notice(
            "{} was changed after it was baked and nothing makes it now; the changed one is kept "
            "as {}",
            file, set_aside(output.output, folders));
      }
    } else if (output.fresh) {
      after.at(output.output).bytes = output.baked.empty() ? output.now : output.baked;
      if (changed) {
        report.notice(
            "{} was changed after it was baked and is kept as it is; a lasting change goes into {}",
            file, output.job->made_from);
      }
    } else if (changed) {
      report.notice(
          "{} was changed after it was baked and is laid afresh, the changed one kept as {}; a "
          "lasting change goes into {}",
          file, set_aside(output.output, folders), output.job->made_from);
    }
  }
}

std::uint64_t hash_of_folder(const fs::path& folder) {
  std::uint64_t hash = base::hash("");
  for (const fs::path& file : files_below(folder)) hash = base::hash(read(file), hash);
  return hash;
}

/// A bar on a terminal; in a log, only the closing line.
class Progress {
 public:
  Progress(std::string_view step, size_t total) : step_(step), total_(total) {}

  /// After a job, which may have failed.
  void advance(bool failed) {
    constexpr size_t kBarLength = 30;
    if (failed) ++failed_;
    const size_t done = ++done_;
    if (!isatty(STDERR_FILENO)) return;
    fmt::print(stderr, "\r{:<9}[{:<{}}] {}/{}", step_, std::string(done * kBarLength / total_, '='),
               kBarLength, done, total_);
  }

  void finish(size_t unchanged) const {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start_;
    const size_t failed = failed_;
    fmt::print(stderr, "{}{}: {} baked, {}{} unchanged, {:.1f} s\n",
               isatty(STDERR_FILENO) ? "\r\033[K" : "", step_, total_ - failed,
               failed == 0 ? "" : fmt::format("{} failed, ", failed), unchanged, taken.count());
  }

 private:
  std::string_view step_;
  size_t total_;
  std::atomic<size_t> done_ = 0;
  std::atomic<size_t> failed_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

void run_jobs(std::string_view step, const std::vector<Job>& jobs, const Folders& folders,
              Report& report) {
  const fs::path stamp_file = folders.assets / ".stamps" / step;
  const std::uint64_t code = hash_of_folder(folders.source / "tools/bake" / step);
  Stamps before = read_stamps(stamp_file);
  Stamps after;
  std::vector<const Job*> stale;
  std::vector<Watched> watched;
  for (const Job& job : jobs) {
    const std::string fingerprint = fmt::format("{:x}", job.fingerprint ^ code);
    bool fresh = true;
    for (const std::string& output : job.outputs) {
      if (!after.emplace(output, Stamp{fingerprint}).second) {
        report.problem("{}: is made twice", output);
      }
      fresh =
          fresh && before[output].fingerprint == fingerprint && fs::exists(folders.assets / output);
    }
    if (!fresh) stale.push_back(&job);
    for (const std::string& output : job.outputs) {
      if (!job.made_from.empty()) watched.push_back({output, &job, fresh, before[output].bytes});
      before.erase(output);
    }
  }
  for (const auto& [orphan, stamp] : before) {
    if (!stamp.bytes.empty()) watched.push_back({orphan, nullptr, false, stamp.bytes});
  }
  look_after(watched, after, folders, report);
  for (const auto& [orphan, stamp] : before) fs::remove(folders.assets / orphan);

  Progress progress(step, stale.size());
  in_parallel(stale.size(), [&](size_t index) {
    const Job& job = *stale[index];
    const bool done = report.attempt(job.run);
    for (const std::string& output : job.outputs) {
      Stamp& stamp = after.at(output);
      if (!done) stamp.fingerprint = "failed";
      if (done && !job.made_from.empty()) stamp.bytes = hash_of_file(folders.assets / output);
    }
    progress.advance(!done);
  });
  write_stamps(stamp_file, after);
  progress.finish(jobs.size() - stale.size());
}

void in_parallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index; (index = next++) < count;) work(index);
    });
  }
}

}  // namespace bake

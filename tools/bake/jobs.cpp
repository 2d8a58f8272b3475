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

/// Each output with the fingerprint it was made from.
using Stamps = std::map<std::string, std::string>;

Stamps read_stamps(const fs::path& path) {
  Stamps stamps;
  const auto text = base::read_file(path);
  if (!text) return stamps;
  for (const std::string_view line : base::split(*text, '\n')) {
    const auto cells = base::split(line, '\t');
    if (cells.size() == 2) stamps.emplace(cells[0], cells[1]);
  }
  return stamps;
}

void write_stamps(const fs::path& path, const Stamps& stamps) {
  std::string text;
  for (const auto& [output, stamp] : stamps) text += fmt::format("{}\t{}\n", output, stamp);
  write(path, text);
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

  void advance() {
    constexpr size_t kBarLength = 30;
    const size_t done = ++done_;
    if (!isatty(STDERR_FILENO)) return;
    fmt::print(stderr, "\r{:<9}[{:<{}}] {}/{}", step_, std::string(done * kBarLength / total_, '='),
               kBarLength, done, total_);
  }

  void finish(size_t unchanged) const {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start_;
    fmt::print(stderr, "{}{}: {} baked, {} unchanged, {:.1f} s\n",
               isatty(STDERR_FILENO) ? "\r\033[K" : "", step_, total_, unchanged, taken.count());
  }

 private:
  std::string_view step_;
  size_t total_;
  std::atomic<size_t> done_ = 0;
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
  for (const Job& job : jobs) {
    const std::string stamp = fmt::format("{:x}", job.fingerprint ^ code);
    bool fresh = true;
    for (const std::string& output : job.outputs) {
      if (!after.emplace(output, stamp).second) report.problem("{}: is made twice", output);
      fresh = fresh && before[output] == stamp && fs::exists(folders.assets / output);
      before.erase(output);
    }
    if (!fresh) stale.push_back(&job);
  }
  for (const auto& [orphan, stamp] : before) fs::remove(folders.assets / orphan);

  Progress progress(step, stale.size());
  in_parallel(stale.size(), [&](size_t index) {
    if (!report.attempt(stale[index]->run)) {
      for (const std::string& output : stale[index]->outputs) after.at(output) = "failed";
    }
    progress.advance();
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

// The real program from outside: its launch, and what it uses while the title stands still.
// It opens a window if there is a display, and otherwise draws into SDL's dummy driver.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "base/files.h"
#include "bench/measure.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Constructed once the game has shown its first frame.
class RunningGame {
 public:
  // Forks the game with its standard error tied to a pipe, then blocks on that pipe until the line
  // about the first frame arrives, so the caller's stopwatch covers the whole launch.
  explicit RunningGame(const std::filesystem::path& data_folder) {
    const std::filesystem::path program = base::program_folder() / "tarnwick";
    int ends[2];
    // Both ends close by themselves when the child becomes the game; the copy that `dup2` makes
    // below lacks that flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("no process");
    if (pid_ == 0) {
      dup2(ends[1], STDERR_FILENO);
      // Set after the fork, so only the game sees these variables and the benchmark's own
      // environment stays as it was.
      setenv("SDL_RENDER_DRIVER", "software", 1);
      if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
      execl(program.c_str(), "tarnwick", "--verbose", "--data-dir", data_folder.c_str(), nullptr);
      // Reached only if `execl` fails. The parent then meets the end of the pipe instead of a
      // first frame.
      _exit(EXIT_FAILURE);
    }
    // While the parent held this end too, the loop below would never see the end of the log if the
    // game died early.
    close(ends[1]);
    log_ = fdopen(ends[0], "r");
    for (char line[256]; std::fgets(line, sizeof line, log_);) {
      if (std::string_view(line).ends_with("first frame\n")) return;
    }
    throw std::runtime_error("the game did not start");
  }

  ~RunningGame() {
    // The signal has to come before the wait, which would otherwise last as long as the game does.
    // The log is closed last, so that the game can still write to it while it shuts down.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    std::fclose(log_);
  }

  [[nodiscard]] std::string process() const { return std::to_string(pid_); }

  // Processor time of all the game's threads since it began; only the difference of two readings
  // tells what a stretch of time cost.
  [[nodiscard]] std::chrono::nanoseconds processor_time() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(pid_, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  }

 private:
  pid_t pid_ = -1;
  std::FILE* log_ = nullptr;
};

void launch_to_first_frame(benchmark::State& state) {
  constexpr int kLaunches = 20;
  const base::TemporaryFolder folder;
  std::vector<double> times;
  for (auto _ : state) {
    for (int launch = 0; launch < kLaunches; ++launch) {
      // Empty until `emplace` inside the stopwatch, and destroyed at the end of each pass outside
      // it, so that shutting the game down is not counted.
      std::optional<RunningGame> game;
      times.push_back(milliseconds_of([&] { game.emplace(folder.path()); }));
    }
  }
  report_spread(state, times);
}
BENCHMARK(launch_to_first_frame)->Apply(run_once);

void still_title(benchmark::State& state) {
  constexpr auto kSplash = 9s;
  constexpr std::chrono::duration<double> kWatch = 5s;
  const base::TemporaryFolder folder;
  for (auto _ : state) {
    const RunningGame game(folder.path());
    std::this_thread::sleep_for(kSplash);
    const auto before = game.processor_time();
    std::this_thread::sleep_for(kWatch);
    // Of one core: 0.25 s of processor time within the 5 s gives 5, and several busy threads can
    // exceed 100.
    state.counters["core_percent"] = 100 * ((game.processor_time() - before) / kWatch);
    state.counters["resident_MiB"] = memory_mib(game.process(), "VmRSS");
    state.counters["peak_MiB"] = memory_mib(game.process(), "VmHWM");
  }
}
BENCHMARK(still_title)->Apply(run_once);

}  // namespace
}  // namespace bench

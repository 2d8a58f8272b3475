/*
 * Checks that a save survives a sudden death of the process. The parent starts this program again
 * as a child that saves without end and reports each finished save through a pipe; after a random
 * delay it kills the child, opens the store and compares the slots with the reports. Both sides
 * derive a slot and its expected values from the save's number alone, so the number is the only
 * thing that has to cross the pipe. One folder serves the whole run, and each new child takes up
 * the numbering where the store left off.
 */
#include "drive/kills.h"

#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <thread>

#include "base/files.h"
#include "base/random.h"
#include "core/common_data.h"
#include "core/key_catalogue.h"
#include "core/keys.h"
#include "core/slot_keys.h"
#include "drive/headless_game.h"

extern char** environ;

namespace drive {
namespace {

using namespace tarnwick;

/// A kill comes this long at most after the first save of a launch: several saves' time.
constexpr int kLongestWaitBeforeKill = 20'000;  // µs
// Given to poll() afresh for each wait, not a total over several reads.
constexpr int kLongestWaitForSave = 30'000;     // ms

// Saves are numbered from 1 and go round the slots: save 1 is in slot 1, save kSaveSlots in the
// last, and save kSaveSlots + 1 in slot 1 again.
int slot_of(int save) { return (save - 1) % kSaveSlots + 1; }

/// What the `save`th save writes into each key: its number, as near as the key's range allows.
/// The keys of wide ranges tell one save from the next; save 0 is a slot never written.
StoreValue value_for(const SavedKey& key, int save) {
  return std::visit(
      [&]<typename T>(const Key<T>& typed) {
        // A bool can tell only odd saves from even ones: save 7 writes true, save 8 false.
        if constexpr (std::is_same_v<T, bool>) {
          return StoreValue(save % 2 == 1);
        } else {
          // Save 0 gives T{} without clamping, even where zero lies outside the key's range.
          return StoreValue(save == 0 ? T{} : typed.range().clamped(save));
        }
      },
      key);
}

/// The save that the whole slot holds, if it is wholly one of `candidates`.
std::optional<int> whole_save_in(const Store& store, int slot,
                                 std::initializer_list<int> candidates) {
  // Every saved key must match the same candidate, so a slot that mixes two saves fits neither.
  // Earlier candidates win.
  for (const int save : candidates) {
    const bool whole = std::ranges::all_of(saved::all(), [&](const SavedKey& key) {
      return value_of(store, slot_copy(key, slot)) == value_for(key, save);
    });
    if (whole) return save;
  }
  return std::nullopt;
}

/// The game under test, saving in a child process whose output comes through a pipe.
class SavingGame {
 public:
  SavingGame(const std::string& program, const std::string& folder) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Failure("no pipe");
    output_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::string keep_saving(kKeepSaving);
    std::array<char*, 5> arguments = {
        const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
        const_cast<char*>(folder.c_str()), keep_saving.data(), nullptr};
    const int failed =
        posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end. Otherwise read() would never see the end
    // of the stream after the child's death, and kill() would wait for ever.
    close(ends[1]);
    if (failed != 0) throw Failure(fmt::format("{} cannot be started", program));
  }
  ~SavingGame() {
    // Ends and reaps the child when an exception leaves the test early; after an explicit kill()
    // this does nothing.
    kill();
    close(output_);
  }
  SavingGame(const SavingGame&) = delete;
  SavingGame& operator=(const SavingGame&) = delete;

  /// Waits for the first report of a finished save; false if the game ended first.
  bool await_save() {
    // One read may bring just part of a line, so this goes on until a whole number has arrived. A
    // silence of kLongestWaitForSave also gives false.
    while (saves_.empty()) {
      pollfd ready{.fd = output_, .events = POLLIN};
      if (poll(&ready, 1, kLongestWaitForSave) <= 0 || !read_some()) return false;
    }
    return true;
  }

  /// Kills the game and answers the saves that it reported, in order.
  const std::vector<int>& kill() {
    // Zero marks a child already reaped. It must not reach ::kill, where process 0 means the
    // caller's whole process group.
    if (process_ == 0) return saves_;
    ::kill(process_, SIGKILL);
    while (read_some()) continue;
    int status = 0;
    waitpid(process_, &status, 0);
    // A child that had already ended by itself keeps its own exit status, since the signal comes
    // too late to change it; that is how the two cases are told apart.
    killed_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    process_ = 0;
    return saves_;
  }

  [[nodiscard]] bool killed() const { return killed_; }

 private:
  bool read_some() {
    std::array<char, 4096> bytes{};
    const ssize_t count = read(output_, bytes.data(), bytes.size());
    if (count <= 0) return false;
    pending_.append(bytes.data(), static_cast<size_t>(count));
    // An unfinished line stays in pending_ for the next read: "12\n1" yields 12 and keeps "1", and
    // a following "3\n" makes it 13.
    for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
      int save = 0;
      std::from_chars(pending_.data(), pending_.data() + end, save);
      saves_.push_back(save);
    }
    return true;
  }

  pid_t process_ = 0;
  int output_ = -1;
  std::string pending_;
  std::vector<int> saves_;
  bool killed_ = false;
};

}  // namespace

int keep_saving(const std::string& folder) {
  try {
    HeadlessGame game(1, folder);
    Store& store = game.store;
    int save = 0;
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
      // The gold of a slot carries the number of its save, so the largest one is where the last
      // child got to, including a save that it had no time to report.
      save = std::max(save, store.get(key::in_slot(key::gold, slot)));
    }
    while (true) {
      ++save;
      for (const SavedKey& key : saved::all()) store.set_value(name_of(key), value_for(key, save));
      if (!Common_data(game.game()).data_save(slot_of(save))) return EXIT_FAILURE;
      const std::string line = fmt::format("{}\n", save);
      // Written straight to the descriptor and after the save has returned: a kill cannot leave a
      // finished line behind in a stdio buffer, and a reported number always stands for a
      // completed save.
      if (write(STDOUT_FILENO, line.data(), line.size()) != std::ssize(line)) return EXIT_FAILURE;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

void kill_while_saving(const KillOptions& options, Tally& tally) {
  const auto print = [&](std::string_view text) {
    if (options.print) options.print(text);
  };
  const base::TemporaryFolder folder;
  base::Random random(options.seed);
  // Starts at 0, the number that value_for() takes for a slot never written. Element 0 is unused,
  // as slots count from 1.
  std::array<int, kSaveSlots + 1> saved_in{};  // By slot, the last save that was reported.
  int last_save = 0;
  int caught_unreported = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int kill = 1; kill <= options.kills; ++kill) {
    try {
      SavingGame game(options.program, folder.path());
      if (!game.await_save()) throw Failure("the game ended before it saved");
      std::this_thread::sleep_for(std::chrono::microseconds(random.below(kLongestWaitBeforeKill)));
      // Reports come in order, so a slot saved several times in one launch ends with its latest
      // number.
      for (const int save : game.kill()) saved_in.at(slot_of(save)) = last_save = save;
      if (!game.killed()) throw Failure("the game ended before it was killed");

      auto opened = open_store(folder.path(), key_catalogue());
      if (!opened) throw Failure(opened.error().message);
      if (!opened->damaged_copy.empty()) throw Failure("the store was damaged");
      const Store store(std::move(opened->content), *opened->disk);
      // The child reports each save before it begins the next, so at most one can be on disk
      // unreported. If 7 was the last report, only the slot of 8 may hold either its old save or
      // 8.
      const int under_way = last_save + 1;
      for (int slot = 1; slot <= kSaveSlots; ++slot) {
        const auto whole = slot == slot_of(under_way)
                               ? whole_save_in(store, slot, {saved_in[slot], under_way})
                               : whole_save_in(store, slot, {saved_in[slot]});
        if (!whole) {
          throw Failure(
              fmt::format("slot {} is neither save {} nor the next", slot, saved_in[slot]));
        }
        if (*whole == under_way) {
          // The unreported save is taken over as the slot's expected content, because the next
          // child will count on from it too.
          saved_in[slot] = last_save = under_way;
          ++caught_unreported;
        }
      }
      ++tally.passed;
    } catch (const std::exception& error) {
      // A failed kill is counted and the run goes on with the next, in the same folder.
      print(fmt::format("kill {}: {}\n", kill, error.what()));
      ++tally.failed;
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  print(
      fmt::format("{} kills in {:.0f} s over {} saves; {} came after a save had been written but "
                  "before it was reported\n",
                  options.kills, took.count(), last_save, caught_unreported));
}

}  // namespace drive

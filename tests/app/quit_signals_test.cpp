// The real program, ended by a signal while the title stands.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "base/files.h"
#include "core/key_catalogue.h"
#include "core/keys.h"
#include "platform/store_file.h"

namespace tarnwick {
namespace {

/// The game in a child process, drawing into SDL's dummy driver, with its log on a pipe. It
/// starts unable to grow any file, so each flush of the title fails and stays to be done.
class StartedGame {
 public:
  explicit StartedGame(const std::filesystem::path& data_folder) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    int ends[2];
    if (pipe(ends) != 0 || (pid_ = fork()) < 0) return;
    if (pid_ == 0) {
      dup2(ends[1], STDERR_FILENO);
      close(ends[0]);
      const rlimit full{1, limit_.rlim_max};
      setrlimit(RLIMIT_FSIZE, &full);
      // As a shell leaves them; a test runner may ignore some.
      for (const int quit : {SIGTERM, SIGINT, SIGHUP}) std::signal(quit, SIG_DFL);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("SDL_RENDER_DRIVER", "software", 1);
      const std::string program = base::program_folder() / "tarnwick";
      execl(program.c_str(), "tarnwick", "--verbose", "--data-dir", data_folder.c_str(), nullptr);
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    log_ = ends[0];
  }
  ~StartedGame() {
    if (pid_ > 0) end(SIGKILL);
    if (log_ >= 0) close(log_);
  }
  StartedGame(const StartedGame&) = delete;
  StartedGame& operator=(const StartedGame&) = delete;

  /// Whether the game showed its title in time.
  bool await_first_frame() {
    constexpr int kLongestStart = 30'000;  // ms
    std::string log;
    char bytes[4096];
    while (log.find("first frame\n") == std::string::npos) {
      pollfd ready{.fd = log_, .events = POLLIN};
      if (poll(&ready, 1, kLongestStart) <= 0) return false;
      const ssize_t count = read(log_, bytes, sizeof bytes);
      if (count <= 0) return false;
      log.append(bytes, static_cast<std::size_t>(count));
    }
    return true;
  }

  /// Lets the game write again, as a disk does once room is made.
  void make_room() const { prlimit(pid_, RLIMIT_FSIZE, &limit_, nullptr); }

  /// Sends `signal` and answers how the process ended, as waitpid tells it.
  int end(int signal) {
    kill(pid_, signal);
    // The log is read to its end, so that the game never waits to write it.
    char bytes[4096];
    while (read(log_, bytes, sizeof bytes) > 0) continue;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

 private:
  rlimit limit_{};
  pid_t pid_ = -1;
  int log_ = -1;
};

TEST(QuitSignals, EndTheGameAsClosingItsWindowDoesWithTheLastFlush) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const base::TemporaryFolder folder;
    ASSERT_TRUE(open_store(folder.path(), key_catalogue())
                    ->disk->write({{"gold", 7}}, StoreDisk::Sync::kNow));

    StartedGame game(folder.path());
    ASSERT_TRUE(game.await_first_frame());
    game.make_room();
    const int status = game.end(signal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    const auto store = open_store(folder.path(), key_catalogue());
    ASSERT_TRUE(store) << store.error().message;
    EXPECT_EQ(store->content.at("gold"), StoreValue(7));
    EXPECT_TRUE(store->content.contains(std::string(key::bgmname.name())))
        << "the title's write was not flushed at the end";
  }
}

}  // namespace
}  // namespace tarnwick

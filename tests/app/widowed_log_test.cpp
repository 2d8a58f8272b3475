// The real program, logging into a pipe whose reader has gone, as under `tarnwick 2>&1 | head -1`.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/files.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The game in a child process in `folder`, drawing into SDL's dummy driver, which keeps each
/// frame there as a picture; its standard error is a pipe that nobody reads.
pid_t start_game(const fs::path& folder, std::initializer_list<const char*> options) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  close(ends[0]);
  const pid_t game = fork();
  if (game == 0) {
    dup2(ends[1], STDERR_FILENO);
    // As a shell leaves it; a test runner may ignore it.
    std::signal(SIGPIPE, SIG_DFL);
    if (chdir(folder.c_str()) != 0) _exit(EXIT_FAILURE);
    // No display, so that a start-up error is not shown in a window that waits for a click.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const std::string program = base::program_folder() / "tarnwick";
    std::vector<const char*> arguments{"tarnwick", "--data-dir", folder.c_str()};
    arguments.insert(arguments.end(), options);
    arguments.push_back(nullptr);
    execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(EXIT_FAILURE);
  }
  close(ends[1]);
  return game;
}

/// How the game ended, as waitpid tells it; or nothing, if it still runs after `patience`.
std::optional<int> ending(pid_t game, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  do {
    int status = 0;
    if (waitpid(game, &status, WNOHANG) == game) return status;
    std::this_thread::sleep_for(10ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool has_drawn(const fs::path& folder) {
  return std::ranges::any_of(fs::directory_iterator(folder),
                             [](const auto& file) { return file.path().extension() == ".bmp"; });
}

TEST(WidowedLog, AStartUpErrorEndsTheGameWithItsStatusRatherThanASignal) {
  const base::TemporaryFolder folder;
  const pid_t game = start_game(folder.path(), {"--settings", "none.toml"});
  ASSERT_GT(game, 0);
  const auto status = ending(game, 30s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << "status " << *status;
}

TEST(WidowedLog, TheVerboseTitleLogsItsFirstFrameAndGoesOn) {
  const base::TemporaryFolder folder;
  const pid_t game = start_game(folder.path(), {"--verbose"});
  ASSERT_GT(game, 0);
  // "first frame" is logged as soon as it is drawn, and the game ends at once if that kills it.
  constexpr int kLongestStart = 3000;  // Hundredths of a second.
  std::optional<int> status;
  for (int wait = 0; wait < kLongestStart && !status && !has_drawn(folder.path()); ++wait) {
    status = ending(game, 10ms);
  }
  if (!status) status = ending(game, 300ms);
  ASSERT_FALSE(status) << "the game ended, status " << *status;
  kill(game, SIGTERM);
  status = ending(game, 30s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) << "status " << *status;
}

}  // namespace
}  // namespace tarnwick

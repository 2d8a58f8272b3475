#include "base/log.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace base {
namespace {

// Process-wide, like the stream it guards.
std::atomic<bool> debug_lines_wanted = false;

/// Writes `text` to standard error, or as much as it takes. A stream whose reader has gone (the
/// end of a pipe that a launcher closed) raises SIGPIPE, which would end the program: it is held
/// back on this thread during the write, and the one that the write raised is taken.
void write_to_standard_error(std::string_view text) {
  const int caller_error = errno;
  sigset_t broken_pipe;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &broken_pipe, &before);
  sigset_t pending;
  sigpending(&pending);
  // One that was already waiting is not ours to take.
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
  bool reader_gone = false;
  while (!text.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // A reader that has gone, a full disk, a closed stream: the rest of the line is lost.
    reader_gone = written < 0 && errno == EPIPE;
    if (written <= 0) break;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (reader_gone && !was_pending) {
    const timespec at_once{};
    sigtimedwait(&broken_pipe, nullptr, &at_once);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = caller_error;
}

}  // namespace

void set_verbose(bool verbose) { debug_lines_wanted = verbose; }

bool verbose() { return debug_lines_wanted; }

void log_line(std::string_view level, std::string_view message) {
  // Not fmt::print, which throws when the disk behind the stream is full. One write, so that lines
  // from several threads do not interleave.
  write_to_standard_error(fmt::format("{}: {}\n", level, message));
}

}  // namespace base

#include "base/log.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

namespace base {
namespace {

/// Points standard error at a new pipe, and answers its reading end.
int log_into_pipe() {
  int ends[2];
  if (pipe(ends) != 0) std::_Exit(2);
  dup2(ends[1], STDERR_FILENO);
  close(ends[1]);
  return ends[0];
}

TEST(Log, ALineReachesItsReaderAndIsLostWithoutHarmOnceTheReaderHasGone) {
  EXPECT_EXIT(
      {
        // As a shell leaves it; a test runner may ignore it.
        std::signal(SIGPIPE, SIG_DFL);
        const int reader = log_into_pipe();
        log_warning("{} left", 3);
        char bytes[32] = {};
        const bool received =
            read(reader, bytes, sizeof bytes) > 0 && std::string_view(bytes) == "warning: 3 left\n";
        close(reader);
        set_verbose(true);
        for (int line = 0; line < 3; ++line) log_debug("after Continue {}", line);
        // A signal that the writes left waiting would end the process here.
        std::signal(SIGPIPE, SIG_DFL);
        std::_Exit(received ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace base

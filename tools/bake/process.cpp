/*
 * Starts a program with posix_spawnp, gathers its output in a scratch file and waits for it to end
 * before reading that file back.
 */
#include "bake/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "bake/folders.h"
#include "base/data.h"
#include "base/files.h"
#include "base/text.h"

namespace bake {

std::string run_program(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers reach into the strings of command, which must stay unchanged until the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const base::TemporaryFolder scratch;
  const std::filesystem::path log = scratch.path() / "output";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // Shares the descriptor opened just before, so both streams follow one file position and neither
  // overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw base::DataError(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));
  }

  int status = 0;
  // A status of 0 means exit code 0; another code or a signal makes it nonzero.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string output = read(log);
  if (!succeeded) {
    throw base::DataError(fmt::format("{} failed: {}", command[0], base::trim(output)));
  }
  return output;
}

}  // namespace bake

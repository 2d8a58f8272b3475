#include "base/log.h"

#include <atomic>
#include <cstdio>

namespace base {
namespace {

// Process-wide, like the stream it guards.
std::atomic<bool> debug_lines_wanted = false;

}  // namespace

void set_verbose(bool verbose) { debug_lines_wanted = verbose; }

bool verbose() { return debug_lines_wanted; }

void log_line(std::string_view level, std::string_view message) {
  // Not fmt::print, which throws when the disk behind the stream is full.
  std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);
}

}  // namespace base

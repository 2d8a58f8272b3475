// Diagnostics on standard error.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace base {

/// Debug lines are dropped unless the program was started with --verbose.
void set_verbose(bool verbose);
[[nodiscard]] bool verbose();

void log_line(std::string_view level, std::string_view message);

template <typename... Args>
void log_debug(fmt::format_string<Args...> format, Args&&... args) {
  if (verbose()) log_line("debug", fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
  log_line("warning", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace base

// The problems that a bake or a check has found, and what it tells its maintainer on the way.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace bake {

/// Safe to add to from several threads.
class Report {
 public:
  /// Adds one line, which should start with the place of the problem.
  template <typename... Args>
  void problem(fmt::format_string<Args...> format, Args&&... args) {
    add(fmt::format(format, std::forward<Args>(args)...));
  }

  /// Prints one line on standard error at once, and keeps it. A notice is no problem: the bake
  /// still succeeds.
  template <typename... Args>
  void notice(fmt::format_string<Args...> format, Args&&... args) {
    tell(fmt::format(format, std::forward<Args>(args)...));
  }

  /// Runs `work`; what it throws becomes a problem. Answers whether it threw nothing.
  bool attempt(const std::function<void()>& work);

  [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }
  [[nodiscard]] const std::vector<std::string>& notices() const { return notices_; }

 private:
  void add(std::string problem);
  void tell(std::string notice);

  std::mutex mutex_;
  std::vector<std::string> problems_;
  std::vector<std::string> notices_;
};

}  // namespace bake

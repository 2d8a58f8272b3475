// The problems that a bake or a check has found.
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

  /// Runs `work`; what it throws becomes a problem. Answers whether it threw nothing.
  bool attempt(const std::function<void()>& work);

  [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }

 private:
  void add(std::string problem);

  std::mutex mutex_;
  std::vector<std::string> problems_;
};

}  // namespace bake

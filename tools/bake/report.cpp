/*
 * Gathers problems and notices under one mutex, and turns a thrown exception into a problem so
 * that its caller can go on.
 */
#include "bake/report.h"

#include <algorithm>
#include <exception>

namespace bake {

bool Report::attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    add(error.what());
    return false;
  }
}

void Report::add(std::string problem) {
  const std::scoped_lock lock(mutex_);
  // A problem with the same text is kept once.
  if (std::ranges::find(problems_, problem) == problems_.end()) {
    problems_.push_back(std::move(problem));
  }
}

void Report::tell(std::string notice) {
  const std::scoped_lock lock(mutex_);
  fmt::print(stderr, "{}\n", notice);
  notices_.push_back(std::move(notice));
}

}  // namespace bake

// A timer on a scene's clock that can be restarted and stopped.
#pragma once

#include <memory>

#include "engine/action.h"

namespace engine {

class Node;
struct Task;

/// Starting a running timer restarts it. Stopping an idle one is harmless, also from inside its
/// own call-back. It stops when it is destroyed or its node is removed.
class Timer {
 public:
  explicit Timer(Node& node) : node_(node) {}
  ~Timer() { stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// An interval shorter than a tick catches up; one of zero means every tick.
  void every(Seconds interval, Callback callback);
  void once(Seconds wait, Callback callback);
  void stop();
  [[nodiscard]] bool running() const;

 private:
  void start(Action action);

  Node& node_;
  std::shared_ptr<Task> task_;
};

}  // namespace engine

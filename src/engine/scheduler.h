// A scene's clock: runs its actions and timers in the order of their due times.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/action.h"

namespace engine {

class Node;

/// An action being carried out. A timer is a wait that repeats.
struct Task {
  Task(Node& owner, Action what) : node(&owner), action(std::move(what)) {}

  Node* node;
  Action action;
  size_t step = 0;
  bool begun = false;     ///< The current step has taken its starting value.
  bool outdone = false;   ///< A newer step drives the same property; this one only keeps time.
  bool finished = false;  ///< Ended or cancelled; `node` may be gone.
  Vec2 from;
  Vec2 to;
  Microseconds due = 0;  ///< When the step begins, or, once begun, ends.
};

class Scheduler {
 public:
  std::shared_ptr<Task> start(Node& node, Action action);
  void cancel_tasks_of(const Node& node);

  void advance(Microseconds elapsed);

  /// From now on moves and fades finish, but nothing is called back.
  void silence() { silent_ = true; }

  /// How long nothing will change by itself; no value if that is for ever.
  [[nodiscard]] std::optional<Microseconds> idle_time() const;

 private:
  [[nodiscard]] Task* earliest() const;
  void begin_step(Task& task);
  void end_step(Task& task);
  void show_progress();

  std::vector<std::shared_ptr<Task>> tasks_;  ///< Oldest first, which settles equal due times.
  Microseconds now_ = 0;
  bool silent_ = false;
};

}  // namespace engine

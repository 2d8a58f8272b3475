// A scene: the root of a node tree, with its own clock and touches.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/touch_router.h"

namespace engine {

class Director;

class Scene : public Node {
 public:
  explicit Scene(Director& director) : Node(this), director_(director) {}
  ~Scene() override;

  [[nodiscard]] Director& director() const { return director_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] TouchRouter& touches() { return touches_; }

  /// Another scene has been asked for: this one gets no further tick, call-back or touch.
  [[nodiscard]] bool leaving() const { return leaving_; }

 private:
  friend class Director;
  friend class Node;

  void leave();
  void destroy_later(std::unique_ptr<Node> node) { removed_nodes_.push_back(std::move(node)); }
  void destroy_removed_nodes() { removed_nodes_.clear(); }

  Director& director_;
  Scheduler scheduler_;
  TouchRouter touches_;
  std::vector<std::unique_ptr<Node>> removed_nodes_;
  bool leaving_ = false;
};

}  // namespace engine

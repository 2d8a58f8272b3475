// Hands one pointer's touches to a scene's nodes, front to back.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

class TouchRouter {
 public:
  void began(Node& root, Vec2 point);
  void moved(Vec2 point);
  void ended(Vec2 point);

  /// Takes the touch from every node but `keeper`, as a drag does from the row under the finger.
  void cancel_others(const Node* keeper);
  /// The node hears no more of the current touch.
  void forget(const Node& node);

 private:
  /// Answers whether the touch was swallowed.
  bool collect_claims(Node& node, Vec2 point);
  void tell_followers(void (Node::*event)(Vec2), Vec2 point);

  /// Front to back. Emptied places are null, so that a handler may change the list.
  std::vector<Node*> followers_;
};

}  // namespace engine

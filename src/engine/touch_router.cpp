#include "engine/touch_router.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void TouchRouter::began(Node& root, Vec2 point) {
  cancel_others(nullptr);
  followers_.clear();
  // All claims come first: a button that one listener shows must not catch the same touch.
  collect_claims(root, point);
  tell_followers(&Node::touch_began, point);
}

void TouchRouter::moved(Vec2 point) { tell_followers(&Node::touch_moved, point); }

void TouchRouter::ended(Vec2 point) {
  tell_followers(&Node::touch_ended, point);
  followers_.clear();
}

void TouchRouter::cancel_others(const Node* keeper) {
  for (Node*& follower : followers_) {
    if (follower && follower != keeper) std::exchange(follower, nullptr)->touch_cancelled();
  }
}

void TouchRouter::forget(const Node& node) { std::ranges::replace(followers_, &node, nullptr); }

bool TouchRouter::collect_claims(Node& node, Vec2 point) {
  if (node.clips() && !node.screen_box().contains(point)) return false;
  const auto& children = node.children();
  const bool swallowed = std::any_of(children.rbegin(), children.rend(), [&](const auto& child) {
    return collect_claims(*child, point);
  });
  // A clipping node scrolls, so it follows the touches of its children too.
  if (swallowed && !node.clips()) return true;
  const Node::Claim claim = node.claim_touch(point);
  if (claim != Node::Claim::kIgnore) followers_.push_back(&node);
  return swallowed || claim == Node::Claim::kSwallow;
}

void TouchRouter::tell_followers(void (Node::*event)(Vec2), Vec2 point) {
  for (Node* const& follower : followers_) {
    if (follower) (follower->*event)(point);
  }
}

}  // namespace engine

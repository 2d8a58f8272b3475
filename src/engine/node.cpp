/*
 * Keeps the tree of nodes and turns each node's own position, scale and opacity into a place on
 * the screen by combining them with its parent's, from the root down. Removal takes a node out of
 * its parent at once, but the scene holds it until later. Children are sorted only when someone
 * asks for them after a change of order.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/scene.h"

namespace engine {

Node::Node(Node& parent) : scene_(parent.scene_), parent_(&parent), removed_(parent.removed_) {}

Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child, Place place) {
  // What the child's constructor chose stands unless the parent says otherwise.
  if (place.position != Vec2()) child->position_ = place.position;
  // A z of 0 counts as not given, so it cannot undo another z chosen by the constructor.
  if (place.z != 0) child->z_ = place.z;
  child->birth_order_ = children_born_++;
  children_.push_back(std::move(child));
  children_sorted_ = false;
}

void Node::remove() {
  // The root has no parent to leave, and a second removal does nothing.
  if (removed_ || !parent_) return;
  mark_removed();
  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  scene_->destroy_later(std::move(*self));
  // The move left a null pointer here, which must go before anyone walks the children. Erasing
  // keeps the others in order, so no new sort is needed.
  siblings.erase(self);
}

void Node::remove_children() {
  // The list is emptied first, so the loop walks a vector that nobody else can reach.
  for (auto& child : std::exchange(children_, {})) {
    child->mark_removed();
    scene_->destroy_later(std::move(child));
  }
}

void Node::mark_removed() {
  removed_ = true;
  stop_actions();
  scene_->touches().forget(*this);
  for (const auto& child : children_) child->mark_removed();
}

Assets& Node::assets() const { return scene_->director().assets(); }

const std::vector<std::unique_ptr<Node>>& Node::children() const {
  if (!std::exchange(children_sorted_, true)) {
    // Birth orders differ between siblings, so equal z never leaves the order to chance: z 1, 0, 1
    // in order of birth gives second, first, third.
    std::ranges::sort(children_, {},
                      [](const auto& child) { return std::pair(child->z_, child->birth_order_); });
  }
  return children_;
}

void Node::set_z(int z) {
  if (std::exchange(z_, z) != z && parent_) parent_->children_sorted_ = false;
}

bool Node::shown() const { return visible_ && !removed_ && (!parent_ || parent_->shown()); }

Placement Node::placement() const {
  return placed_in(parent_ ? parent_->placement() : Placement{});
}

Placement Node::placed_in(const Placement& of_parent) const {
  // With a parent at (360, 640) and scale 2, a position of (10, -5) lands at (380, 630).
  return {of_parent.position + position_ * of_parent.scale, of_parent.scale * scale_,
          of_parent.opacity * opacity_};
}

Rect Node::box_at(const Placement& placement) const {
  const Size own = size();
  const Size scaled(own.width * placement.scale, own.height * placement.scale);
  return {placement.position - Vec2(scaled.width * anchor_.x, scaled.height * anchor_.y), scaled};
}

void Node::run(Action action) {
  if (!removed_) scene_->scheduler().start(*this, std::move(action));
}

void Node::after(Seconds wait, Callback callback) { run(delay(wait).then(std::move(callback))); }

void Node::stop_actions() { scene_->scheduler().cancel_tasks_of(*this); }

void Node::listen(TouchListener listener) {
  listener_ = std::make_unique<TouchListener>(std::move(listener));
}

Node::Claim Node::claim_touch(Vec2 /*point*/) const {
  if (!listener_) return Claim::kIgnore;
  return listener_->swallows ? Claim::kSwallow : Claim::kFollow;
}

void Node::touch_began(Vec2 point) {
  if (listener_ && listener_->began) listener_->began(point);
}

void Node::touch_moved(Vec2 point) {
  if (listener_ && listener_->moved) listener_->moved(point);
}

void Node::touch_ended(Vec2 point) {
  if (listener_ && listener_->ended) listener_->ended(point);
}

void Node::render(Canvas& canvas, const Placement& of_parent) const {
  const Placement own = placed_in(of_parent);
  if (!visible_ || own.opacity <= 0) return;
  if (clips()) canvas.push_clip(box_at(own));
  // Sorts if needed, so the negative z come first and one iterator serves both loops around
  // draw().
  auto child = children().begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(canvas, own);
  draw(canvas, own);
  for (; child != children_.end(); ++child) (*child)->render(canvas, own);
  if (clips()) canvas.pop_clip();
}

}  // namespace engine

// The scene tree: a node has a place, children, actions, and may hear touches.
//
// A node is made by its parent, which passes itself as the constructor's first argument:
//
//   auto& sign = layer.add<Sprite>({360, 640, /*z=*/2}, "sign.png");
//   auto& shop = add<ShopLayer>({}, game);  // ShopLayer(Node& parent, Game& game) : Node(parent)
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class Assets;
class Canvas;
class Node;
class Scene;

/// Where a new node goes in its parent.
struct Place {
  constexpr Place() = default;
  constexpr Place(Vec2 position_, int z_ = 0) : position(position_), z(z_) {}
  constexpr Place(Number auto x, Number auto y, int z_ = 0) : position(x, y), z(z_) {}

  Vec2 position;
  int z = 0;
};

/// How a node lies on the screen once all its ancestors have had their say.
struct Placement {
  Vec2 position;
  float scale = 1;
  float opacity = 1;
};

/// A layer's ear for the touches that nothing in front of it swallowed. It hears them anywhere on
/// the screen, in screen coordinates, even while hidden.
struct TouchListener {
  std::function<void(Vec2)> began;
  std::function<void(Vec2)> moved;
  std::function<void(Vec2)> ended;
  bool swallows = false;
};

class Node {
 public:
  explicit Node(Node& parent);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// Makes a child, whose position counts from this node's position. It lives until it is removed.
  template <typename T = Node, typename... Args>
  T& add(Place place = {}, Args&&... args) {
    auto child = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& made = *child;
    adopt(std::move(child), place);
    return made;
  }

  /// Takes the node off the screen and ends its actions. It is destroyed after the current tick or
  /// touch, so its own call-backs may call this.
  void remove();
  void remove_children();
  [[nodiscard]] bool removed() const { return removed_; }

  [[nodiscard]] Scene& scene() const { return *scene_; }
  [[nodiscard]] Assets& assets() const;
  [[nodiscard]] Node* parent() const { return parent_; }
  /// Back to front: by z, then in the order added.
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const;

  [[nodiscard]] Vec2 position() const { return position_; }
  void set_position(Vec2 position) { position_ = position; }
  [[nodiscard]] int z() const { return z_; }
  /// Children with a negative z are drawn behind their parent.
  void set_z(int z);
  void set_anchor(Vec2 anchor) { anchor_ = anchor; }
  [[nodiscard]] float scale() const { return scale_; }
  void set_scale(float scale) { scale_ = scale; }
  /// 0 to 1; it reaches the children.
  [[nodiscard]] float opacity() const { return opacity_; }
  void set_opacity(float opacity) { opacity_ = opacity; }

  [[nodiscard]] bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// Visible together with all its ancestors.
  [[nodiscard]] bool shown() const;

  /// The node's own extent, without its children.
  [[nodiscard]] virtual Size size() const { return {}; }
  [[nodiscard]] Placement placement() const;
  [[nodiscard]] Rect screen_box() const { return box_at(placement()); }

  /// Actions run side by side, also on hidden nodes. Of two that change the same property the
  /// newer wins, but both take their full time and call back.
  void run(Action action);
  void after(Seconds wait, Callback callback);
  /// Ends the node's actions and timers without calling back.
  void stop_actions();

  void listen(TouchListener listener);

  /// Puts the node and its children on the canvas.
  void render(Canvas& canvas, const Placement& of_parent) const;

 protected:
  /// For the root of the tree.
  explicit Node(Scene* scene) : scene_(scene) {}

  [[nodiscard]] Rect box_at(const Placement& placement) const;
  virtual void draw(Canvas& /*canvas*/, const Placement& /*placement*/) const {}
  /// Whether the children are cut off at this node's box, for the eye and for the finger.
  [[nodiscard]] virtual bool clips() const { return false; }

  enum class Claim { kIgnore, kFollow, kSwallow };
  /// Asked of every node before any of them is told that the touch began.
  [[nodiscard]] virtual Claim claim_touch(Vec2 point) const;
  virtual void touch_began(Vec2 point);
  virtual void touch_moved(Vec2 point);
  virtual void touch_ended(Vec2 point);
  /// The touch was taken away and will not end.
  virtual void touch_cancelled() {}

  /// Destroys the children now, for a node whose own members they rely on.
  void destroy_children() { children_.clear(); }

 private:
  friend class TouchRouter;

  void adopt(std::unique_ptr<Node> child, Place place);
  void mark_removed();
  [[nodiscard]] Placement placed_in(const Placement& of_parent) const;

  Scene* scene_;
  Node* parent_ = nullptr;
  mutable std::vector<std::unique_ptr<Node>> children_;
  std::unique_ptr<TouchListener> listener_;
  Vec2 position_;
  Vec2 anchor_ = anchor::kCentre;
  float scale_ = 1;
  float opacity_ = 1;
  int z_ = 0;
  int birth_order_ = 0;
  int children_born_ = 0;
  mutable bool children_sorted_ = true;
  bool visible_ = true;
  bool removed_ = false;
};

/// Calls `visit` for every node of type T that is shown at or below `root`, back to front.
template <typename T, typename Visit>
void for_each_shown(Node& root, Visit&& visit) {
  if (!root.visible()) return;
  if (auto* match = dynamic_cast<T*>(&root)) visit(*match);
  for (const auto& child : root.children()) for_each_shown<T>(*child, visit);
}

}  // namespace engine

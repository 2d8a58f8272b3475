// The only place that knows every scene.
#pragma once

#include "core/router.h"
#include "explore/place_rule.h"

namespace tarnwick {

struct Game;

class SceneRouter final : public Router {
 public:
  explicit SceneRouter(Game& game) : game_(game) {}

  void go(SceneId scene, engine::Fade fade) override;
  [[nodiscard]] bool has_entry(MapKind kind, int entry) const override;
  [[nodiscard]] std::optional<PlaceFault> saved_place_fault(const Store& store,
                                                            int slot) const override;

  [[nodiscard]] SceneId current() const { return current_; }

 private:
  Game& game_;
  SceneId current_ = SceneId::kTitle;
  /// What the checks of saved places have worked out, which a list of slots asks again and again.
  mutable PlaceRule place_rule_;
};

}  // namespace tarnwick

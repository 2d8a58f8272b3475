// What is drawn over the fighters for a moment: effects, cut-ins and the figures of damage.
#pragma once

#include <vector>

#include "battle/rules/actions.h"
#include "battle/rules/beat.h"
#include "engine/sprite.h"

namespace tarnwick::battle {

/// One thing at a time: starting anything clears what was there.
class Effects : public engine::Node {
 public:
  explicit Effects(Node& parent) : Node(parent) {}

  /// Says which effect comes next, so that its first frames are ready when it starts.
  void prepare(const Effect& effect);
  /// Plays an effect once at the fighters who stand at `places`.
  void effect_anime(const Effect& effect, std::vector<engine::Vec2> places,
                    engine::Seconds per_frame, engine::Callback done);
  void cut_in(Character who, engine::Seconds duration, engine::Callback done);
  /// Pops figures up over the fighters at `places`, one place for each.
  void Damage_Image(const std::vector<Figure>& figures, const std::vector<engine::Vec2>& places,
                    engine::Seconds duration, engine::Callback done);

 private:
  void clear_after(engine::Seconds duration, engine::Callback done);

  engine::Timer end_{*this};
};

}  // namespace tarnwick::battle

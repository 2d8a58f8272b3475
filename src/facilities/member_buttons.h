// A row of the party's faces, to choose one member from.
#pragma once

#include <functional>

#include "core/types.h"
#include "engine/node.h"
#include "platform/store.h"

namespace tarnwick {

/// As wide as the screen; its position is the middle of its left edge.
class MemberButtons : public engine::Node {
 public:
  /// How those look who do not qualify.
  enum class Unfit { kGreyed, kFaded };

  MemberButtons(engine::Node& parent, const Store& store, Unfit unfit)
      : Node(parent), store_(store), unfit_(unfit) {}

  /// Shows the party as it is now. Those who do not qualify are still tappable, so that the
  /// keeper can say why not.
  void offer(const std::function<bool(Character)>& qualifies,
             const std::function<void(Character)>& on_choose);

 private:
  const Store& store_;
  Unfit unfit_;
};

}  // namespace tarnwick

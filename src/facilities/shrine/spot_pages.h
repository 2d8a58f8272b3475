// The shrine's album of spots: pages of eight, and the page of one spot.
#pragma once

#include <functional>

#include "core/game.h"
#include "engine/sprite.h"

namespace tarnwick {

/// Keeps its page while it is hidden.
class SpotAlbum : public engine::Node {
 public:
  SpotAlbum(engine::Node& parent, Game& game, std::function<void(int spot)> on_choose);

  void rewind() { page_ = 0; }
  /// Shows the current page, with the spots that have been visited by now marked.
  void spot_image_change();

 private:
  void add_spot(int spot);
  void SelectSpot(int spot);
  void PushNext(int pages);

  Game& game_;
  std::function<void(int)> on_choose_;
  int page_ = 0;
};

class SpotPage : public engine::Node {
 public:
  SpotPage(engine::Node& parent, Game& game, std::function<void(int spot)> on_check_in);

  void open(int spot);

 private:
  void PushMap(int spot) const;

  Game& game_;
  std::function<void(int)> on_check_in_;
};

}  // namespace tarnwick

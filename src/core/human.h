// The animated characters of the maps: townspeople, actors, monsters and sparkles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "engine/sprite.h"

namespace tarnwick {

/// The four frames of one facing. `layout` is a row of data/core/human_layouts.tsv; `name` is the
/// stem of the numbered pictures ("npc7") or, for a layout on one sheet, that file. Empty for an
/// unknown layout.
[[nodiscard]] std::vector<engine::Frame> human_frames(std::string_view name, int layout,
                                                      Direction facing);

/// Steps on the spot for ever, through the four frames of its facing.
class Human : public engine::Sprite {
 public:
  /// Adds a character to `parent`. Lower ids stand in front until they are reordered.
  static Human& create(engine::Node& parent, MapPoint position, std::string_view name, int id,
                       int layout, Direction facing = Direction::kDown);

  Human(engine::Node& parent, std::string_view name, int layout, Direction facing);

  /// Turns, and steps on from the first frame.
  void ranAnime(Direction facing);
  /// Stands still, on the first frame of its facing.
  void stopAnime();
  void setReorderChild(int z) { set_z(z); }

 private:
  std::string stem_;
  int layout_;
  Direction facing_;
};

}  // namespace tarnwick

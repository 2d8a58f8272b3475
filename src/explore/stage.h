// Everything that stands on a map, and the camera that looks at it.
#pragma once

#include <map>
#include <vector>

#include "engine/tile_map.h"
#include "explore/arrival.h"
#include "explore/procession.h"
#include "explore/script/command.h"

namespace tarnwick {

/// Draw orders among the things that are fixed to the screen, which all lie over the map.
namespace screen_z {
inline constexpr int kPortrait = 21;
inline constexpr int kWindow = 97;
inline constexpr int kCurtain = 110;
inline constexpr int kTapMark = 112;
}  // namespace screen_z

class Stage {
 public:
  /// Builds the area from the tables, below `parent`.
  Stage(engine::Node& parent, const Store& store, const Arrival& arrival);

  [[nodiscard]] Procession& party() { return party_; }
  [[nodiscard]] const Procession& party() const { return party_; }
  [[nodiscard]] const engine::TileMapData& tiles() const { return tiles_.data(); }
  /// The parent of what does not scroll with the map.
  [[nodiscard]] engine::Node& screen() const { return screen_; }

  /// Whether a wall, a townsperson or the edge of the map is in the way.
  [[nodiscard]] bool blocks(MapPoint tile) const;

  /// Follows the leader to his tile, never looking past the edge of the map.
  void setViewPointCenter(engine::Seconds duration);
  /// Brings a point to the middle of the screen.
  void look_at(engine::Vec2 centre, engine::Seconds duration);

  /// Floats the marker over a target; null hides it.
  void mark(const TalkTarget* target);
  void show_chest_open(int number);

  /// A figure that is not here is logged and played by a blank sprite, so that its call-backs come.
  [[nodiscard]] engine::Sprite& figure(script::Figure who);
  /// Turns an actor or a townsperson.
  void muki_npc_change(script::Figure who, Direction way);
  /// Starts or stops a loop of pictures, such as a magic circle.
  void mjin_start(const script::Cycle& cycle);
  /// Makes an actor, in place of any other of that number.
  void HumCreate2(const script::Create& create);
  /// Those actors who are characters step on the spot.
  void march_actors();

 private:
  engine::TileMap& TileMapSet(const MapLayout& layout);
  void HumCreate(const MapPerson& person);
  void takara_add(const MapChest& chest, bool taken);

  engine::Node& map_;
  engine::Node& screen_;
  engine::TileMap& tiles_;
  Procession party_;
  engine::Sprite& marker_;
  engine::Sprite& stand_in_;
  std::map<script::Figure, engine::Sprite*> figures_;
  /// Where townspeople stand.
  std::vector<MapPoint> occupied_;
};

}  // namespace tarnwick

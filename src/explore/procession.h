// The party on the map: the leader, and the followers who file behind him tile by tile.
#pragma once

#include <array>
#include <string>

#include "explore/walker.h"

namespace tarnwick {

class Store;

/// All four positions always walk; those beyond the party's size are hidden, for a cut-scene to
/// show.
class Procession {
 public:
  /// Everyone starts on one tile, standing still.
  Procession(engine::Node& map, const Store& store, MapPoint start, int frame_code);
  Procession(const Procession&) = delete;
  Procession& operator=(const Procession&) = delete;

  /// The leader's tile; during a step, the one he is walking to. Scripts do not change it.
  [[nodiscard]] MapPoint tile() const { return tiles_.front(); }
  /// 0 until an arrow is pressed, so that nothing is faced on arrival.
  [[nodiscard]] int frame_code() const { return members_.front()->frame_code(); }
  /// By party position, from 1.
  [[nodiscard]] Walker& member(int position) const { return *members_.at(position - 1); }

  /// Shows the party as one vessel with that character's pictures.
  void board(std::string character);

  void muki_pc_change(int position, Direction way) const { member(position).face(way); }
  /// Turns the leader for a step, which may yet be blocked.
  void turn(Direction way);
  /// Walks the leader to the next tile and each follower to the tile of the one before him.
  void step(Direction way, engine::Seconds duration, engine::Callback arrived);
  /// Brings the followers to the leader's tile, from where the line unfolds again.
  void gather(engine::Seconds duration);
  /// Steps on the spot.
  void CommonPcMove();

 private:
  void asihumi();
  void sort_by_facing();
  void pc_pos_change(engine::Seconds duration);

  std::array<Walker*, kMaxPartySize> members_{};
  std::array<MapPoint, kMaxPartySize> tiles_;
};

}  // namespace tarnwick

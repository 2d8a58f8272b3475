// The map scene of the towns, the staff roll, the GPS room and the developer map.
#pragma once

#include "explore/map_scene.h"
#include "explore/town/facility_overlays.h"

namespace tarnwick {

class town1 : public MapScene {
 public:
  explicit town1(Game& game);

  void shop_end() override;
  void yado_pos_set() override;

  /// How far Development Village has grown, 1 to 3.
  [[nodiscard]] static int get_kaitaku_lv(int story);

 private:
  [[nodiscard]] Leaf look_up(int conversation, int page) override;
  [[nodiscard]] Leaf shop_set(Facility facility);
  [[nodiscard]] Leaf open_developer_room(int tool);

  FacilityOverlays facilities_;
};

}  // namespace tarnwick

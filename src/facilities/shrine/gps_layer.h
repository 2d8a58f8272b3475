// The GPS shrine: checking in at real places for jewels, and the rewards that jewels earn.
#pragma once

#include "core/ui/entry_list.h"
#include "core/ui/item_window.h"
#include "facilities/facility_layer.h"
#include "facilities/rules/jewels.h"
#include "facilities/shrine/spot_pages.h"

namespace tarnwick {

/// The circle of light that rises at a check-in.
[[nodiscard]] std::vector<engine::Frame> circle_frames();

class GPSLayer : public FacilityLayer {
 public:
  GPSLayer(engine::Node& parent, Game& game);

  /// The menu, with which the visit begins.
  void GPS_select();

 private:
  /// Begins a step that stands on the footer, under the shrine's own title.
  void begin_page();

  void PushGPS1();
  void show_album();
  void show_spot(int spot);

  void PushGPS2(int spot);
  void locate(int spot);
  void Android_GPS_Get_Check(int spot, int polls_left);
  void report_no_position(int spot);
  void GPS_Get_End(int spot, Coordinates position);
  /// The ceremony of a check-in, behind the curtain.
  void event_set(int spot);
  void end_ceremony(int spot);

  void PushExChange();
  void answer_exchange();
  void hand_over(const ShrineReward& reward);
  void reward_end();
  void PushList();
  /// Lists the rewards.
  void ScrollViewAdd1();

  /// What the list of rewards lies on.
  engine::Node& list_ground_;
  engine::Node& footer_;
  engine::Node& spots_button_;
  engine::Node& exchange_button_;
  engine::Node& list_button_;
  SpotAlbum& album_;
  SpotPage& spot_page_;
  engine::Sprite& elsewhere_;
  engine::Label& coordinates_;
  engine::Node& jewel_;
  ui::EntryList& reward_list_;
  ui::ItemWindow& item_window_;
  engine::Node& curtain_;
};

}  // namespace tarnwick

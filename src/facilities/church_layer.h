// The church: revives a knocked-out member for an offering.
#pragma once

#include "facilities/facility_layer.h"
#include "facilities/member_buttons.h"

namespace tarnwick {

class ChurchLayer : public FacilityLayer {
 public:
  ChurchLayer(engine::Node& parent, Game& game);

  /// Begins the visit.
  void church_select() { offer_help(KeeperLine::kChurchGreeting); }

 private:
  void offer_help(KeeperLine line);
  void PushHeal();
  void PushPc(Character who);
  void pray_for(Character who);
  /// The end of the revival.
  void event_set(Character who);

  engine::Node& heal_;
  MemberButtons& members_;
};

}  // namespace tarnwick

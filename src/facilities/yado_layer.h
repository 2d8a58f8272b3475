// The inn: a night's rest for everyone who is not knocked out.
#pragma once

#include "facilities/facility_layer.h"

namespace tarnwick {

class YadoLayer : public FacilityLayer {
 public:
  YadoLayer(engine::Node& parent, Game& game, int town);

  /// Begins the visit.
  void yado_select();

 private:
  void offer_night();
  void PushYes();
  void PushNo();
  /// Nightfall.
  void yado_anime();
  /// The rest itself, in the dark.
  void yado_set();
  void greet_morning();

  int price_;
  engine::Node& curtain_;
};

}  // namespace tarnwick

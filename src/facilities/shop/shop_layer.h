// A shop: the talk over the counter, from the greeting through a purchase or a sale to the thanks.
#pragma once

#include <vector>

#include "facilities/facility_layer.h"
#include "facilities/member_buttons.h"
#include "facilities/rules/trade.h"
#include "facilities/shop/quantity_picker.h"
#include "facilities/shop/shop_lists.h"

namespace tarnwick {

class ShopLayer : public FacilityLayer {
 public:
  ShopLayer(engine::Node& parent, Game& game, ShopKind kind, std::vector<int> goods);

  /// Begins the visit.
  void shop_select();

 private:
  void offer_trade(KeeperLine line);
  /// Shows the list that was last opened, with nothing selected.
  void browse();
  /// Names the item, then at a touch its price, then at another asks. No leads back to the list.
  void bargain(int item, std::string_view offer, int price, std::string_view yes_sound,
               engine::Callback on_agreed);
  /// Asks how many of a consumable; of anything else there is one.
  void ask_quantity(int item, KeeperLine question, QuantityPicker::Handler on_quantity);
  /// Ends a purchase or a sale.
  void thank();
  void ask_for_more();
  /// A refusal over whatever is on the screen; it takes the next touch, and nothing else does.
  void Set_Setu_Mes_Pos(KeeperLine line);

  void PushBuy();
  void choose_purchase(int item);
  void offer_purchase(int item, int count);
  void agree_purchase(int item, int count);
  void choose_wearer(int item);
  void PushPc2(int item, Character who);
  /// Ends a purchase that goes into the bag.
  void BuyEnd(int item, int count);

  void PushSell();
  void choose_sale(const Belonging& belonging);
  void offer_sale(const Belonging& belonging, int count);

  ShopKind kind_;
  std::vector<int> goods_;
  engine::Node& buy_;
  engine::Node& sell_;
  ShopLists& lists_;
  QuantityPicker& picker_;
  engine::Label& who_wears_;
  MemberButtons& wearers_;
};

}  // namespace tarnwick

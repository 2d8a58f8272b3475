/*
 * Leads the player through a shop as a conversation of steps, with the rules of trade left to
 * functions on the store. Buying and selling share the same path: a list, a quantity if the item
 * stacks, a bargain with the price, then thanks and the question whether there is more. The
 * details of a trade travel in the captured handlers, not in members. A refusal along the way
 * mostly leaves the current step up, so that the player can choose again.
 */
#include "facilities/shop/shop_layer.h"

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"

namespace tarnwick {
namespace {

// Used for buy and sell and also for yes and no, so the two pairs must not be up at once.
constexpr engine::Vec2 kLeftButton{210, 170};
constexpr engine::Vec2 kRightButton{510, 170};
constexpr engine::Vec2 kNotice{360, 725};
constexpr int kNoticeSize = 28;
constexpr int kNoticeWidth = 520;
constexpr int kQuestionWidth = 660;

}  // namespace

ShopLayer::ShopLayer(engine::Node& parent, Game& game, ShopKind kind, std::vector<int> goods)
    : FacilityLayer(parent, game,
                    {.title = kind == ShopKind::kArms ? "obi_buki.png" : "obi_dougu.png",
                     .background = "shop_back3.png",
                     .background_y = 255,
                     .window_y = 380,
                     .text_y = 410,
                     .yes = kLeftButton,
                     .no = kRightButton}),
      kind_(kind),
      goods_(std::move(goods)),
      buy_(add_command(kLeftButton, "shop_buy", [this] { PushBuy(); })),
      sell_(add_command(kRightButton, "shop_sell", [this] { PushSell(); })),
      lists_(add_control<ShopLists>({}, game)),
      picker_(add_control<QuantityPicker>({}, game)),
      who_wears_(add_control<engine::Label>(
          {360, 415}, "", ui::one_line(kNoticeSize, kQuestionWidth, engine::Align::kCentre))),
      wearers_(add_control<MemberButtons>({0, 280}, store(), MemberButtons::Unfit::kFaded)) {}

void ShopLayer::shop_select() {
  offer_trade(kind_ == ShopKind::kArms ? KeeperLine::kArmsGreeting : KeeperLine::kToolsGreeting);
}

void ShopLayer::offer_trade(KeeperLine line) {
  begin_step();
  say(line);
  buy_.show();
  sell_.show();
  offer_back([this] { say_goodbye(KeeperLine::kSeeYouLater); });
}

void ShopLayer::browse() {
  begin_step();
  // Brings back the list that PushBuy or PushSell filled last. One of them must have run, and the
  // way back from a quantity or a bargain need not know which side of the trade it is on.
  lists_.reopen();
  offer_back([this] { offer_trade(KeeperLine::kAnythingElse); });
}

void ShopLayer::ask_quantity(int item, KeeperLine question, QuantityPicker::Handler on_quantity) {
  // An item that does not stack skips the picker, and the handler runs at once with 1.
  if (!is_stackable(item)) return on_quantity(1);
  begin_step();
  say(question);
  picker_.open(std::move(on_quantity));
  offer_back([this] { browse(); });
}

void ShopLayer::bargain(int item, std::string_view offer, int price, std::string_view yes_sound,
                        engine::Callback on_agreed) {
  begin_step();
  say("item_named", find_item(item).name.in(store()));
  // Three stages: the item's name, a touch, the price, another touch, then yes or no. The handlers
  // run after this function has returned and hold offer and yes_sound as views, so callers must
  // pass text that lasts, such as literals.
  on_touch([=, this] {
    say(offer, price);
    on_touch([=, this] { ask(on_agreed, [this] { browse(); }, {yes_sound, sound::kRefusal}); });
  });
}

void ShopLayer::thank() {
  settle();
  play("se_buysell.mp3");
  begin_step();
  say(KeeperLine::kThankYou);
  on_touch([this] { ask_for_more(); });
}

void ShopLayer::ask_for_more() {
  say(KeeperLine::kAnythingElse);
  ask(
      [this] {
        if (item_max_check(store())) return say(KeeperLine::kCannotCarry);
        offer_trade(KeeperLine::kAnythingElse);
      },
      [this] { say_goodbye(KeeperLine::kSeeYouLater); });
}

void ShopLayer::Set_Setu_Mes_Pos(KeeperLine line) {
  // No new step begins here, so the list or picker beneath is still there when a touch takes the
  // notice away.
  auto& notice = add<engine::Sprite>({kNotice, kPopUp}, "shop_notice.png");
  ui::add_label(notice, {}, keeper_line(store(), line),
                ui::one_line(kNoticeSize, kNoticeWidth, engine::Align::kCentre, ui::kInk));
  notice.listen({.began = [&notice](engine::Vec2) { notice.remove(); }, .swallows = true});
}

// ---- Buying ----

void ShopLayer::PushBuy() {
  if (item_max_check(store())) return say(KeeperLine::kCannotCarry);
  lists_.list_goods(goods_, [this](int item) { choose_purchase(item); });
  browse();
}

void ShopLayer::choose_purchase(int item) {
  // Asks for the price of one piece only, as the quantity is not known yet. With 100 gold and a
  // price of 40 the item passes here, but three of them cost 120 and are turned down in
  // offer_purchase.
  if (!can_afford(store(), item, 1)) return Set_Setu_Mes_Pos(KeeperLine::kNotEnoughMoney);
  ask_quantity(item, KeeperLine::kHowManyToBuy,
               [this, item](int count) { offer_purchase(item, count); });
}

void ShopLayer::offer_purchase(int item, int count) {
  // An item that does not stack counts as 0 and so passes the limit. For others the pieces already
  // held count too: 7 held and 3 wanted are tested as 10.
  const int stack = is_stackable(item) ? store().get(key::stock_item(item)) + count : 0;
  if (stack > store().get(key::max_stock_item)) return say(KeeperLine::kCannotCarry);
  if (!can_afford(store(), item, count)) return Set_Setu_Mes_Pos(KeeperLine::kNotEnoughMoney);
  bargain(item, "price_offer", purchase_price(item, count), sound::kButton,
          [=, this] { agree_purchase(item, count); });
}

void ShopLayer::agree_purchase(int item, int count) {
  if (!bag_has_room(store(), item, count)) return say(KeeperLine::kCannotCarry);
  // Something that cannot be worn goes straight to the bag. For a piece of equipment the answer
  // decides between a member and the bag, and one piece is bought either way.
  if (!equip_slot(item)) return BuyEnd(item, count);
  say(KeeperLine::kWearItNow);
  ask([this, item] { choose_wearer(item); }, [this, item] { BuyEnd(item, 1); });
}

void ShopLayer::choose_wearer(int item) {
  begin_step();
  who_wears_.set_text(facility_text(store(), "who_wears", find_item(item).name.in(store())));
  who_wears_.show();
  wearers_.offer([item](Character who) { return soubi_check(who, item); },
                 [this, item](Character who) { PushPc2(item, who); });
  // Going back does not cancel the purchase, which was agreed before this step: the piece is
  // bought into the bag instead.
  offer_back([this, item] { BuyEnd(item, 1); });
}

void ShopLayer::PushPc2(int item, Character who) {
  // The member buttons stay up after a refusal, so another member can be tapped.
  if (!buy_and_wear(store(), item, who)) return play(sound::kRefusal);
  thank();
}

void ShopLayer::BuyEnd(int item, int count) {
  if (buy(store(), item, count)) thank();
}

// ---- Selling ----

void ShopLayer::PushSell() {
  // Filled afresh on each visit to the selling side, because the places in an earlier list may no
  // longer fit the bag after a trade.
  lists_.list_belongings([this](const Belonging& belonging) { choose_sale(belonging); });
  browse();
}

void ShopLayer::choose_sale(const Belonging& belonging) {
  ask_quantity(belonging.item, KeeperLine::kHowManyToSell,
               [this, belonging](int count) { offer_sale(belonging, count); });
}

void ShopLayer::offer_sale(const Belonging& belonging, int count) {
  // Turned down before the bargain begins, so the picker stays up for a smaller number.
  if (count > pieces_held(store(), belonging)) return say(KeeperLine::kNotThatMany);
  bargain(belonging.item, "sale_offer", sale_price(belonging.item, count), /*yes_sound=*/{},
          [=, this] {
            // The trade happens only now, after the yes, and sell checks the count again for
            // itself; thanks follow only if it went through.
            if (sell(store(), belonging, count)) thank();
          });
}

}  // namespace tarnwick

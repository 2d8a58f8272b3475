/*
 * Leads a visit to the church from the wish through the choice of a member and the price to the
 * prayer and the revival. Each step names its successors as callbacks, and turning down an offer
 * or going back from the faces returns to offer_help. Only offer_help's back button and a no after
 * a revival close the visit.
 */
#include "facilities/church_layer.h"

#include "core/keys.h"
#include "facilities/rules/services.h"

namespace tarnwick {
namespace {

constexpr engine::Seconds kRevivalSeconds = 3;

bool is_knocked_out(const Store& store, Character who) { return store.get(key::now_hp(who)) == 0; }

}  // namespace

ChurchLayer::ChurchLayer(engine::Node& parent, Game& game)
    : FacilityLayer(parent, game, {.title = "obi_church.png", .yes = {230, 180}, .no = {490, 180}}),
      heal_(add_command({360, 180}, "shop_heal", [this] { PushHeal(); })),
      members_(add_control<MemberButtons>({0, 185}, store(), MemberButtons::Unfit::kGreyed)) {}

void ChurchLayer::offer_help(KeeperLine line) {
  begin_step();
  say(line);
  heal_.show();
  offer_back([this] { close(); });
}

void ChurchLayer::PushHeal() {
  begin_step();
  say(KeeperLine::kWhomToHeal);
  members_.offer([this](Character who) { return is_knocked_out(store(), who); },
                 [this](Character who) { PushPc(who); });
  offer_back([this] { offer_help(KeeperLine::kAnyOtherWish); });
}

void ChurchLayer::PushPc(Character who) {
  play(sound::kButton);
  // Both refusals return before begin_step, so the faces and the back button stay up for another
  // choice.
  if (!is_knocked_out(store(), who)) return say(KeeperLine::kAlive);
  const int offering = revival_price(store(), who);
  if (common().GetGold() < offering) return say("offering_short", offering);

  begin_step();
  say("revival_offer", offering);
  ask([this, who] { pray_for(who); }, [this] { offer_help(KeeperLine::kAnyOtherWish); });
}

void ChurchLayer::pray_for(Character who) {
  begin_step();
  say(KeeperLine::kPrayer);
  // A touch uses up its callback, so more touches during the jingle cannot start a second revival.
  on_touch([this, who] {
    play_jingle("se_sosei.mp3");
    on_time(kRevivalSeconds, [this, who] { event_set(who); });
  });
}

void ChurchLayer::event_set(Character who) {
  revive(store(), who);
  // This follows revive so that the overlays show the new HP.
  settle();
  resume_music("Church");
  say(KeeperLine::kAnyOtherWish);
  ask([this] { offer_help(KeeperLine::kAnyOtherWish); }, [this] { close(); });
}

}  // namespace tarnwick

/*
 * Answers a conversation number with what the town does about it: a page of speech, a chest, a
 * healing, a coupon, the developer room or a facility. look_up tests the numbers range by range,
 * and what no test takes is read as a Facility. shop_set then raises the money header and two stop
 * flags and hands over to the overlay. The overlay clears the flags itself and comes back through
 * shop_end.
 */
#include "explore/town/town_scene.h"

#include "core/common.h"
#include "core/departure.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/places.h"
#include "explore/town/coupon_giver.h"
#include "scripts/conversation_numbers.h"
#include "scripts/conversations.h"

namespace tarnwick {
namespace {

constexpr int kShrineGreetingText = 422;

/// Towns 2 and 24 lie off the field, and 21 is a shrine on the way.
bool is_return_destination(int town) { return town <= kWarpTownCount && town != 2 && town != 21; }

}  // namespace

town1::town1(Game& game) : MapScene(game, MapKind::kTown), facilities_(*this, game) {
  const int town = situation().map;
  if (is_return_destination(town)) game.store.set(key::ruura_check(town), 1);
  game.store.flush();
}

// Each comparison adds 0 or 1: story 14 gives 1, story 15 gives 2 and story 47 gives 3.
int town1::get_kaitaku_lv(int story) {
  constexpr int kStoryOfVillage = 15;
  constexpr int kStoryOfTown = 47;
  return 1 + (story >= kStoryOfVillage) + (story >= kStoryOfTown);
}

Leaf town1::look_up(int conversation, int page) {
  const Situation now = situation();
  if (now.map == kDeveloperMap) return open_developer_room(conversation);
  if (conversation < conversations::kFirstStory) {
    return {Leaf::Style::kPlain,
            kaiwa_npc1::get_kaiwa_npc(now.map, now.area, now.story, conversation, page)};
  }
  if (conversation < conversations::kFirstChest) {
    return {Leaf::Style::kStory, kaiwa_town1::get_kaiwa_town(now.map, conversation, page)};
  }
  if (conversations::is_treasure(conversation))
    return Leaf::of_text(open_treasure(conversation).message);
  if (conversation == conversations::kHealingSpring) return Leaf::of_text(heal_party());
  // This range has no upper end, so whatever passes it lies below kFirstCouponGiver and is cast to
  // a Facility.
  if (conversation >= conversations::kFirstCouponGiver) {
    return Leaf::of_text(coupon_get(game(), now.map));
  }

  const auto facility = static_cast<Facility>(conversation);
  // The shrine speaks before it opens: page 1 is its greeting, and any other page goes on to
  // shop_set.
  if (facility == Facility::kShrine && page == 1) {
    return Leaf::of_text(Common(game()).jp_eng_name_change(kShrineGreetingText));
  }
  return shop_set(facility);
}

Leaf town1::shop_set(Facility facility) {
  hud().show_money_header(true);
  game().store.set(key::eventstop, 1);
  game().store.set(key::animestop, 1);
  facilities_.open(facility, situation().map);
  return {};
}

void town1::shop_end() {
  facilities_.close();
  hud().show_money_header(false);
  // The conversation that opened the facility stays open: the next touch that reaches the town
  // ends it.
  hud().show_controls(true);
}

void town1::yado_pos_set() { stage().party().gather(game().store.get(key::amove)); }

// On the developer map the conversation number itself is the tool number.
Leaf town1::open_developer_room(int tool) {
  game().store.set(key::debugtype, tool);
  game().store.flush();
  game().router.go(SceneId::kDeveloperRoom, kMapFade);
  return {};
}

}  // namespace tarnwick

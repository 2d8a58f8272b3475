#include "facilities/quiz/prizes.h"

#include "core/bag.h"
#include "core/common.h"
#include "core/game.h"
#include "core/keys.h"
#include "facilities/rules/bundles.h"

namespace tarnwick::quiz {
namespace {

constexpr int kPrizeMoney = 1000;
constexpr int kSilverRobe = 209;
constexpr int kWaterOfPower = 21;
constexpr int kWaterCount = 5;

}  // namespace

bool award_prize(Game& game, int level) {
  Store& store = game.store;
  if (store.get(key::quiz_lv(level)) == 1) return true;
  if (level == 2 && !bag_has_room(store, kSilverRobe)) return false;
  if (level == 3 && !add_bundle(store, kWaterOfPower, kWaterCount)) return false;

  // Marked first, so that the hand-over's own flush stores the mark together with the prize.
  store.set(key::quiz_lv(level), 1);
  if (level == 1) Common(game).takarabako2(kPrizeMoney);
  if (level == 2) Common(game).takarabako(kSilverRobe);
  store.set(key::takara_check, false);  // No chest has been emptied.
  store.flush();
  return true;
}

}  // namespace tarnwick::quiz

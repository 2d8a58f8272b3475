/*
 * Plans a round without touching the fight: the orders open to each standing member who has none
 * are gathered first, then one member at a time is given the best of theirs. The forecast hears of
 * each choice before the next is made, so later members are judged in the light of the earlier
 * orders. Hostile orders and helping ones are weighed apart.
 */
#include "drive/playthrough/tactics.h"

#include <algorithm>

#include "battle/rules/orders.h"
#include "core/bag.h"
#include "drive/playthrough/forecast.h"

namespace drive {
namespace {

using namespace tarnwick;
using namespace tarnwick::battle;

/// Every order that the game would accept from a member, with each of its targets.
std::vector<MemberOrder> options_of(const Fight& fight, Slot member) {
  std::vector<MemberOrder> options;
  // An order that offers no targets is still listed once, as it stands; otherwise it is listed
  // once for each target.
  const auto add = [&](Order order) {
    const std::vector<Slot> targets = target_choices(fight, member, order);
    if (targets.empty()) options.push_back({member, order});
    for (const Slot target : targets) {
      order.target = target;
      options.push_back({member, order});
    }
  };
  add({.command = Command::kAttack});
  for (const int spell : Mahou_Set(fight, member)) {
    // Spell 0 marks an empty place, and a sealed member gets no spells at all.
    if (spell == 0 || fight[member].has(Status::kSeal)) continue;
    if (!spell_refusal(fight, member, spell)) add({.command = Command::kMagic, .spell = spell});
  }
  for (const int item : bag_items(fight.store)) {
    if (Dougu_Syurui(item).usable()) add({.command = Command::kItem, .item = item});
  }
  return options;
}

class Planner {
 public:
  Planner(const Fight& fight, Stakes stakes) : fight_(fight), forecast_(fight, stakes) {
    std::vector<Slot> members = fight.standing_members();
    // Members of equal speed keep the order in which the fight lists them.
    std::ranges::stable_sort(members, std::greater{}, [&](Slot slot) { return fight[slot].sp; });
    for (const Slot member : members) {
      if (fight[member].order.command == Command::kUnset) {
        undecided_.push_back(options_of(fight, member));
      }
    }
  }

  std::vector<MemberOrder> plan() {
    std::vector<MemberOrder> orders;
    while (!undecided_.empty()) {
      const auto [options, choice] = next_choice();
      orders.push_back(choice);
      forecast_.expect(choice);
      undecided_.erase(options);
    }
    return orders;
  }

 private:
  using Options = std::vector<MemberOrder>;
  enum class Side { kFoes, kAllies };

  struct Choice {
    MemberOrder given;
    // Below any real worth, so the first fitting option replaces it. If none fits, it stays, and
    // can never look like a gain.
    double worth = -1e9;
  };

  /// Help comes first, from whoever gives up least for it. The others attack in their turn's order.
  std::pair<std::vector<Options>::iterator, MemberOrder> next_choice() {
    std::pair choice{undecided_.begin(), best(undecided_.front(), Side::kFoes).given};
    double best_gain = 0;
    for (auto options = undecided_.begin(); options != undecided_.end(); ++options) {
      const Choice help = best(*options, Side::kAllies);
      // An attack worth less than nothing counts as 0, so help must itself be worth something.
      // Help of 30 in place of an attack of 12 gains 18, and loses to help of 25 in place of one
      // of 5, which gains 20.
      const double gain = help.worth - std::max(0.0, best(*options, Side::kFoes).worth);
      if (gain > best_gain) {
        best_gain = gain;
        choice = {options, help.given};
      }
    }
    return choice;
  }

  [[nodiscard]] Choice best(const Options& options, Side side) const {
    Choice best;
    for (const MemberOrder& given : options) {
      if (is_hostile(aim_of(fight_[given.member], given.order)) != (side == Side::kFoes)) continue;
      // The bag does not change while the round is planned, so the forecast is asked whether the
      // item can still be spent.
      if (given.order.command == Command::kItem && !forecast_.has_spare(given.order.item)) continue;
      const double worth = forecast_.worth(given);
      if (worth > best.worth) best = {given, worth};
    }
    return best;
  }

  const Fight& fight_;
  Forecast forecast_;
  std::vector<Options> undecided_;  ///< The fastest member's first.
};

}  // namespace

std::vector<MemberOrder> plan_round(const Fight& fight, Stakes stakes) {
  return Planner(fight, stakes).plan();
}

}  // namespace drive

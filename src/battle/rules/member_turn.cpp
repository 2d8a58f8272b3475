// A member's turn: attack, spell, item, defence, or a turn lost to an ailment.
#include "battle/rules/formulas.h"
#include "battle/rules/orders.h"
#include "battle/rules/turn.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spells.h"

namespace tarnwick::battle {
namespace {

using enum Beat::Kind;

// Compared with a draw below 40, so only a draw of 0 turns a strike critical.
constexpr int kCriticalOneIn = 40;
constexpr int kHelpEffect = 99;

/// The enemies whom the order reaches. A target that has fallen gives way to one who stands.
std::vector<Slot> Player_Attack_Sub(Turn& turn) {
  // Needs at least one enemy standing, since the redirect below takes the first of this list.
  const std::vector<Slot> enemies = turn.fight.standing_enemies();
  // A reference into the order itself: within_scope reads the target from there, so a redirect has
  // to be written back before it is called. The orders kept for the repeat button were stored
  // before the round and don't change.
  Slot& target = turn.actor.order.target;
  if (!is_enemy(target) || !turn.fight[target].standing()) target = enemies.front();
  return turn.within_scope(enemies);
}

/// Damage by the weapon, or else by `spell`.
void strike(Turn& turn, const BattleSpell* spell) {
  Fight& fight = turn.fight;
  const Order& order = turn.actor.order;
  const std::vector<Slot> victims = Player_Attack_Sub(turn);
  // Rolled once, so all victims share the result. The draw comes before the test for an item, so
  // an item uses up a random number too, though it can't be critical.
  const bool critical = fight.random.below(kCriticalOneIn) == 0 && order.command != Command::kItem;

  std::vector<Figure> figures;
  for (const Slot slot : victims) {
    Fighter& enemy = fight[slot];
    // Only worked out here. The HP go down in land(), after the beats below have been recorded
    // with the fighters as they were.
    const Damage damage =
        Enemy_Damage_Calculation(turn.actor, enemy, spell, critical, fight.random);
    figures.push_back({slot, damage.amount, damage.affinity});
    turn.add_line(fight.text("gave_damage", enemy.name, damage.amount));
    // A blow wakes the sleeper. Sleep has no stat change to undo, so the count can be cleared
    // directly.
    enemy.rounds_left(Status::kSleep) = 0;
  }
  if (critical) turn.show(kCritical).sound = "battle_critical1.mp3";
  if (spell != nullptr && is_cooperation(spell->number)) {
    turn.show(kCooperation).sound = "se_gagaga.mp3";
  }
  const int effect = spell != nullptr ? spell->effect : Buki_Syurui(turn.actor.weapon).effect;
  turn.play(effect, victims, Beat::Impact::kHit);
  turn.land(figures);
}

/// What a spell does, cast or from an item.
void work(Turn& turn, const BattleSpell& spell) {
  // The aim is tested first, so a friendly spell goes to administer() even if it also had
  // something to inflict.
  if (!is_hostile(spell.aim)) {
    administer(turn, spell.remedy, kHelpEffect);
  } else if (spell.inflicts) {
    const std::vector<Slot> victims = Player_Attack_Sub(turn);
    turn.play(spell.effect, victims, Beat::Impact::kNone);
    Enemy_Jammer_Check(turn, spell, victims);
  } else {
    strike(turn, &spell);
  }
}

void attack(Turn& turn) {
  turn.say(kOpening, turn.fight.text("attack", turn.actor.name));
  if (!turn.misses("member_miss")) strike(turn, nullptr);
}

void cast(Turn& turn) {
  const Fight& fight = turn.fight;
  Fighter& caster = turn.actor;
  const int number = caster.order.spell;
  const std::string& name = find_spell(number).name.in(fight.store);
  const int cost = Syouhi_Mp_Check(number, caster.traits);
  if (caster.has(Status::kSeal)) {
    turn.say(kNotice, fight.text("sealed", caster.name));
  } else if (is_cooperation(number) && !cooperation_member_check(fight)) {
    turn.say(kNotice, fight.text("cooperation_failed", name));
  } else if (cost > caster.now_mp) {
    turn.say(kNotice, fight.text("short_of_mp", caster.name, name));
  } else {
    // Past this point nothing refuses the spell. The refusals above cost the turn but no MP, and
    // they repeat the checks made at ordering because a seal, a fallen partner or lost MP may have
    // come since.
    const BattleSpell& spell = Mahou_Syurui(number);
    turn.say(kOpening, fight.text(spell.announce, caster.name, name));
    // Paid before the spell works, because MP Absorb refills up to the maximum. With 50 of 50 MP
    // and a cost of 8, the caster drops to 42 and gains 5 for 47; paying afterwards would waste
    // the gain and leave 42.
    caster.now_mp -= cost;
    work(turn, spell);
  }
}

void use_item(Turn& turn) {
  Store& store = turn.fight.store;
  const int number = turn.actor.order.item;
  const std::string& name = find_item(number).name.in(store);
  // Someone faster may have used the last one, or moved it up by emptying an earlier place.
  const std::optional<int> place = bag_place_of(store, number);
  if (!place || (is_stackable(number) && store.get(key::stock_item(number)) < 1)) {
    turn.say(kPause, turn.fight.text("item_gone", turn.actor.name, name));
    return;
  }
  const BattleItem& item = Dougu_Syurui(number);
  turn.say(kOpening, turn.fight.text("use_item", turn.actor.name, name));
  work(turn, item.acts_as);
  // Items of any other use stay in the bag and can be used again.
  if (item.use == BattleItem::Use::kSpent) {
    take_from_bag(store, *place);
    store.flush();
  }
}

}  // namespace

void Player_Attack(Turn& turn) {
  const auto say = [&](Beat::Kind kind, std::string_view id) {
    turn.say(kind, turn.fight.text(id, turn.actor.name));
  };
  switch (turn.actor.order.command) {
    case Command::kAttack:
      attack(turn);
      break;
    case Command::kMagic:
      cast(turn);
      break;
    case Command::kItem:
      use_item(turn);
      break;
    case Command::kDefend:
      say(kBrace, "defend");
      break;
    case Command::kConfused:
      say(kNotice, "member_confused");
      break;
    case Command::kAsleep:
      say(kNotice, "member_asleep");
      break;
    case Command::kParalysed:
      say(kNotice, "member_paralysed");
      break;
    // These commands record no beats, so Next_Koudou passes straight on to the next fighter.
    // Returning here also leaves the label as it is.
    case Command::kPartner:
    case Command::kLostTurn:
    case Command::kDown:
    case Command::kUnset:
      return;
  }
  // Cleared after the beats are recorded, so this turn's beats still show the order and later ones
  // don't.
  turn.actor.label.clear();
}

}  // namespace tarnwick::battle

/*
 * Records a turn as a list of beats and holds the steps common to members and enemies. The message
 * builds up through say and add_line, and show copies it into a new beat together with the
 * fighters of that moment. What a beat displays therefore depends on whether it is recorded before
 * or after a change.
 */
#include "battle/rules/turn.h"

namespace tarnwick::battle {

Beat& Turn::show(Beat::Kind kind) {
  Beat& beat = beats_.emplace_back();
  beat.kind = kind;
  beat.actor = slot;
  beat.message = message_;
  beat.fighters = fight.fighters;
  return beat;
}

Beat& Turn::say(Beat::Kind kind, std::string message) {
  message_ = std::move(message);
  return show(kind);
}

void Turn::add_line(const std::string& line) {
  if (!message_.empty()) message_ += '\n';
  message_ += line;
}

Beat& Turn::play(int effect, const std::vector<Slot>& reached, Beat::Impact impact) {
  Beat& beat = show(Beat::Kind::kEffect);
  beat.effect = effect;
  beat.reached = reached;
  beat.impact = impact;
  // An effect that isn't found leaves the beat without a sound of its own.
  if (const Effect* found = find_effect(effect)) beat.sound = found->sound;
  return beat;
}

void Turn::land(const std::vector<Figure>& figures) {
  // Recorded before any damage is dealt, so the figures appear over the old HP.
  show(Beat::Kind::kFigures).figures = figures;
  // Drops the lines already shown, so that the message is left empty unless someone falls.
  clear_message();
  const char* fell = "member_death";
  if (is_member(slot)) {
    fell = actor.order.scope == Scope::kOneFoe ? "enemy_death" : "defeated_among_many";
  }
  for (const Figure& figure : figures) {
    if (fight.hurt(figure.slot, figure.amount)) add_line(fight.text(fell, fight[figure.slot].name));
  }
  if (!message_.empty()) show(Beat::Kind::kNotice);
}

std::vector<Slot> Turn::within_scope(std::vector<Slot> side) const {
  const Order& order = actor.order;
  if (order.scope == Scope::kSide) return side;
  std::erase_if(side, [&](Slot other) {
    // Both must be lettered: a lettered target brings in every other lettered fighter of the side,
    // while one without a letter is hit alone.
    const bool of_group =
        order.scope == Scope::kGroup && fight[order.target].lettered && fight[other].lettered;
    return other != order.target && !of_group;
  });
  return side;
}

bool Turn::misses(std::string_view text_id) {
  // Without an illusion no random number is drawn.
  if (!actor.has(Status::kIllusion) || fight.random.below(2) == 0) return false;
  say(Beat::Kind::kNotice, fight.text(text_id));
  return true;
}

}  // namespace tarnwick::battle

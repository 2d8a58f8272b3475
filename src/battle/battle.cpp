#include "battle/battle.h"

#include "battle/rules/encounter.h"

namespace tarnwick {

using namespace battle;

std::unique_ptr<Battle> Battle::createScene(Game& game) { return std::make_unique<Battle>(game); }

Battle::Battle(Game& game)
    : Scene(game.director),
      game_(game),
      fight_(game.store, game.random),
      screen_(add<Screen>({}, fight_, [this](Slot slot) { tap_fighter(slot); })),
      input_(add<CommandInput>(
          {}, game, fight_, screen_, [this] { start_round(); }, [this] { start_escape(); })),
      round_(game, fight_, screen_,
             [this](bool message_shown) {
               phase_ = Phase::kMessage;
               if (!message_shown) carry_on();
             }),
      ending_(game, fight_, screen_) {
  const StoryFight* story = story_fight(game.store);
  // Silence first, so that the music starts anew even if it was the last one asked for.
  Common(game).bgm_select("0");
  Common(game).bgm_select(story != nullptr ? story->music : kEncounterMusic);
  listen({.began = [this](engine::Vec2) { onTouchBegan(); }, .swallows = true});
  carry_on();
}

Phase Battle::phase() const { return phase_ == Phase::kChooseMember ? input_.phase() : phase_; }

void Battle::onTouchBegan() {
  switch (phase_) {
    case Phase::kRound:
      return round_.tap();
    case Phase::kMessage:
      return carry_on();
    case Phase::kEscape:
      return try_escape();
    case Phase::kEscapeFailed:
      return start_round();
    case Phase::kEnding:
      return ending_.tap();
    default:
      return;
  }
}

void Battle::tap_fighter(Slot slot) {
  if (phase_ == Phase::kChooseMember) {
    return is_member(slot) ? input_.PushPc(slot) : input_.PushEnemy(slot);
  }
  // The fighters cover much of the screen, so a message that waits for a tap takes one on them too.
  // A round needs none, and there it is the slip of a finger that has just picked a target.
  if (phase_ != Phase::kRound) onTouchBegan();
}

void Battle::start_round() {
  phase_ = Phase::kRound;
  round_.start();
}

void Battle::start_escape() {
  phase_ = Phase::kEscape;
  Common(game_).se_select("battle_nigeru.mp3");
  screen_.Set_Mes_Pos(fight_.text("flee", fight_[kLeader].name));
}

void Battle::try_escape() {
  if (fight_.try_to_flee()) return carry_on();
  phase_ = Phase::kEscapeFailed;
  screen_.Set_Mes_Pos(fight_.text("flee_failed"));
}

void Battle::carry_on() {
  if (fight_.outcome() == Outcome::kRunning) {
    phase_ = Phase::kChooseMember;
    input_.open();
  } else {
    phase_ = Phase::kEnding;
    ending_.start();
  }
}

}  // namespace tarnwick

/*
 * Plays a round as a queue of beats that the rules have already settled. start() sets up the round
 * and the automatic tap; advance() takes one beat at a time, fetching the next turn's when the
 * queue is empty, and play() shows it. Opening lines, cut-ins and effects call advance() when they
 * end, while the other kinds clear busy_ after a wait and leave the next step to a tap. Once the
 * round yields no more beats, finish() reports through on_end_.
 */
#include "battle/round_player.h"

#include "battle/pace.h"

namespace tarnwick::battle {
namespace {

// Cut-ins are measured in frames and so follow the battle speed: 20 frames last 1 second at 0.05 a
// frame and 0.2 at 0.01.
constexpr int kCriticalFrames = 20;
constexpr int kCooperationFrames = 10;
constexpr engine::Seconds kBraceSeconds = 0.5;

}  // namespace

RoundPlayer::RoundPlayer(Game& game, Fight& fight, Screen& screen, std::function<void(bool)> on_end)
    : common_(game), fight_(fight), screen_(screen), on_end_(std::move(on_end)) {}

void RoundPlayer::start() {
  round_.emplace(fight_);
  // This interval is fixed for the round, while play() reads the pace again for each beat.
  auto_mes_.every(pace(fight_.store).message, [this] { tap(); });
  advance();
}

void RoundPlayer::tap() {
  if (!busy_) advance();
}

void RoundPlayer::advance() {
  if (beats_.empty()) {
    for (Beat& beat : round_->Next_Koudou()) beats_.push_back(std::move(beat));
  }
  if (beats_.empty()) return finish();
  // The beat leaves the queue before it is played, because play_effect() calls advance() at once
  // for an effect without a row, and that call must find the next beat in front.
  const Beat beat = std::move(beats_.front());
  beats_.pop_front();
  play(beat);
  if (beats_.empty() || beats_.front().kind != Beat::Kind::kEffect) return;
  if (const Effect* next = find_effect(beats_.front().effect)) screen_.effects.prepare(*next);
}

void RoundPlayer::present(const Beat& beat) {
  screen_.refresh(beat.fighters);
  screen_.Set_Mes_Pos(beat.message);
  if (!beat.sound.empty()) common_.se_select(beat.sound);
}

void RoundPlayer::play(const Beat& beat) {
  const Pace speed = pace(fight_.store);
  const auto go_on = [this] { advance(); };
  busy_ = true;
  // Enemies blink from the start of the effect that hits them to the end of its figures.
  if (beat.kind != Beat::Kind::kFigures) screen_.enemies.blink({});
  present(beat);
  switch (beat.kind) {
    case Beat::Kind::kOpening:
      return opening_.once(speed.moment, go_on);
    case Beat::Kind::kCritical:
    case Beat::Kind::kCooperation: {
      const int frames = beat.kind == Beat::Kind::kCritical ? kCriticalFrames : kCooperationFrames;
      return screen_.effects.cut_in(fight_[beat.actor].character, frames * speed.frame, go_on);
    }
    case Beat::Kind::kEffect:
      return play_effect(beat);
    case Beat::Kind::kPause:
      return release_after(0);
    case Beat::Kind::kFigures:
      show_figures(beat);
      return release_after(speed.moment);
    case Beat::Kind::kNotice:
      show_figures(beat);
      return release_after(speed.message);
    case Beat::Kind::kBrace:
      return release_after(kBraceSeconds);
  }
}

void RoundPlayer::play_effect(const Beat& beat) {
  const Effect* effect = find_effect(beat.effect);
  if (effect == nullptr) return advance();
  if (beat.impact != Beat::Impact::kNone) {
    if (is_member(beat.actor)) {
      screen_.enemies.blink(beat.reached);
    } else {
      screen_.enemies.lunge(beat.actor, beat.impact);
    }
  }
  std::vector<engine::Vec2> places;
  for (const Slot slot : beat.reached) places.push_back(screen_.position_of(slot));
  screen_.effects.effect_anime(*effect, places, pace(fight_.store).frame, [this] { advance(); });
}

void RoundPlayer::show_figures(const Beat& beat) {
  std::vector<engine::Vec2> places;
  for (const Figure& figure : beat.figures) places.push_back(screen_.position_of(figure.slot));
  screen_.effects.Damage_Image(beat.figures, places, pace(fight_.store).moment,
                               [this] { screen_.enemies.blink({}); });
}

void RoundPlayer::release_after(engine::Seconds wait) {
  auto_mes2_.once(wait, [this] { busy_ = false; });
}

void RoundPlayer::finish() {
  // Otherwise the automatic tap would go on calling advance(), and with no beats left each tap
  // would end the round again.
  auto_mes_.stop();
  std::optional<Beat> report;
  // The upkeep is skipped once the fight is decided.
  if (fight_.outcome() == Outcome::kRunning) report = round_->upkeep();
  if (report) present(*report);
  screen_.refresh(fight_.fighters);
  on_end_(report.has_value());
}

}  // namespace tarnwick::battle

/*
 * Draws short-lived sprites over the fighters: effect animations, cut-in pictures and figures of
 * damage. Each of these removes what was there, adds its own sprites and hands its length to
 * clear_after(), which empties the node and then calls back, so that the caller can go on from
 * there. prepare() sets no such timer: its sprite only readies the frames and stays a child until
 * the next clearing.
 */
#include "battle/effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "battle/rules/formulas.h"

namespace tarnwick::battle {
namespace {

using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kStageCentre{360, 910};
constexpr Vec2 kCutInCentre{360, 914};
// A cut-in rushes in from the right, in this share of its time.
constexpr Vec2 kCutInRun{720, 0};
constexpr double kCutInRunShare = 0.12;

// From the middle of an enemy's picture or a member's window.
constexpr Vec2 kEnemyEffectOffset{0, -30};
constexpr Vec2 kEnemyFigureOffset{0, -10};
constexpr Vec2 kMemberFigureOffset{-110, 20};

/// Small enough for three digits over the leftmost portrait to stay on the screen.
constexpr float kMemberDigitScale = 0.85F;

// Figures pop up from this size, in this share of their time.
constexpr float kFigureSeed = 0.4F;
constexpr double kFigurePopShare = 0.15;

/// Where the first of `count` digits stands, from the middle of its figure, and how far apart.
std::pair<float, float> digit_spacing(Slot slot, std::size_t count) {
  constexpr float kPitch = 50;
  constexpr float kEnemyPairPitch = 60;
  constexpr float kShift = 5;
  const bool pair = count == 2;
  const float pitch = is_enemy(slot) && pair ? kEnemyPairPitch : kPitch;
  const float middle = is_enemy(slot) ? -kShift : pair ? kShift : 0;
  // Two digits over an enemy start at -5 - 60 / 2 = -35, and the second stands at 25. Three over a
  // member start at 0 - 50 * 2 / 2 = -50, which puts the middle one at 0.
  return {middle - pitch * static_cast<float>(count - 1) / 2, pitch};
}

std::string_view mark_picture(Affinity affinity) {
  switch (affinity) {
    case Affinity::kWeak:
      return "battle_weak.png";
    case Affinity::kResistant:
      return "battle_resist.png";
    case Affinity::kImmune:
      return "battle_invalid.png";
    case Affinity::kNormal:
      break;
  }
  return "";
}

std::vector<engine::Frame> frames_of(const Effect& effect) {
  std::vector<engine::Frame> frames;
  for (int frame = 1; frame <= effect.frames; ++frame) frames.push_back({effect.picture(frame)});
  return frames;
}

}  // namespace

void Effects::prepare(const Effect& effect) { add<Sprite>().prepare(frames_of(effect)); }

void Effects::effect_anime(const Effect& effect, std::vector<Vec2> places,
                           engine::Seconds per_frame, engine::Callback done) {
  remove_children();
  // An effect for the whole stage plays once at its centre, whatever places were passed.
  if (effect.place == Effect::Place::kStage) places = {kStageCentre};
  const Vec2 offset = effect.place == Effect::Place::kEnemy ? kEnemyEffectOffset : Vec2{};
  const std::vector<engine::Frame> frames = frames_of(effect);
  for (const Vec2 place : places) add<Sprite>(place + offset).play(frames, per_frame);
  clear_after(effect.frames * per_frame, std::move(done));
}

void Effects::cut_in(Character who, engine::Seconds duration, engine::Callback done) {
  remove_children();
  // It starts at x 360 + 720 = 1080 and reaches 360 after 12% of the duration; for the rest it
  // stands still.
  add<Sprite>(kCutInCentre + kCutInRun, fmt::format("critical{}.jpg", number_of(who)))
      .run(engine::move_to(duration * kCutInRunShare, kCutInCentre));
  clear_after(duration, std::move(done));
}

void Effects::Damage_Image(const std::vector<Figure>& figures, const std::vector<Vec2>& places,
                           engine::Seconds duration, engine::Callback done) {
  remove_children();
  auto place = places.begin();
  // Places are taken in step with the figures, so there must be at least as many of them.
  for (const Figure& figure : figures) {
    Node& group =
        add(*place++ + (is_enemy(figure.slot) ? kEnemyFigureOffset : kMemberFigureOffset));
    group.add<Sprite>({}, mark_picture(figure.affinity_mark));
    const std::string digits = std::to_string(std::min(figure.amount, kMaxAmount));
    auto [x, pitch] = digit_spacing(figure.slot, digits.size());
    for (const char digit : digits) {
      // The smaller size goes on each digit, as the group's own scale is animated below and ends
      // at 1.
      group.add<Sprite>({x, 0}, fmt::format("battle_no{}.png", digit))
          .set_scale(is_member(figure.slot) ? kMemberDigitScale : 1);
      x += pitch;
    }
    group.set_scale(kFigureSeed);
    group.run(engine::scale_to(duration * kFigurePopShare, 1));
  }
  clear_after(duration, std::move(done));
}

void Effects::clear_after(engine::Seconds duration, engine::Callback done) {
  end_.once(duration, [this, done = std::move(done)] {
    // Cleared before the callback, which may start the next effect: clearing afterwards would
    // remove its sprites too.
    remove_children();
    done();
  });
}

}  // namespace tarnwick::battle

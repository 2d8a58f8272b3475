/*
 * Draws the enemies as a row of pictures that can be tapped, with a triangle to mark the one being
 * aimed at. The pictures are made once, from the enemies present at construction, and kept by
 * slot; later calls only fade, scale, blink or mark them. A picture's enabled flag doubles as the
 * record of whether its enemy stood at the last refresh.
 */
#include "battle/enemy_row.h"

#include "battle/rules/enemies.h"

namespace tarnwick::battle {
namespace {

constexpr int kCentreX = 360;
constexpr int kPictureY = 930;
constexpr int kTriangleY = 740;
constexpr engine::Seconds kBlinkInterval = 0.05;

/// A pair stands either side of the centre; a trio round it, as wide as its centre needs.
int Enemy_Posision_Set(const Fighters& fighters, Slot slot) {
  constexpr int kPairOffset = 120;
  constexpr int kNarrowestFlank = 210;
  constexpr int kFlankPerSpacing = 15;
  const std::vector<Slot> enemies = fighters.enemies();
  if (enemies.size() == 2) return kCentreX + (slot == enemies.front() ? -kPairOffset : kPairOffset);
  if (slot == enemies.front()) return kCentreX;
  // With a spacing of 2 the flank is 210 + 15 * 2 = 240, which puts the outer two at x 120 and
  // 600.
  const int flank = kNarrowestFlank + kFlankPerSpacing * fighters[kFirstEnemy].species->spacing;
  return kCentreX + (slot == kLastSlot ? flank : -flank);
}

}  // namespace

EnemyRow::EnemyRow(Node& parent, const Fighters& fighters, const std::function<void(Slot)>& on_tap)
    : Node(parent), triangle_(add<engine::Sprite>({kCentreX, kTriangleY, 1}, "sankaku2.png")) {
  for (const Slot slot : fighters.enemies()) {
    pictures_[slot] = &add<engine::Button>({Enemy_Posision_Set(fighters, slot), kPictureY},
                                           fighters[slot].species->picture(), "",
                                           [on_tap, slot] { on_tap(slot); });
  }
  point_at(0);
}

engine::Vec2 EnemyRow::position_of(Slot enemy) const { return pictures_.at(enemy)->position(); }

void EnemyRow::refresh(const Fighters& fighters, engine::Seconds fall) {
  for (const auto& entry : pictures_) {
    engine::Button* picture = entry.second;
    const bool standing = fighters[entry.first].standing();
    // Nothing has changed since the last refresh, so a fade under way is not restarted.
    if (standing == picture->enabled()) continue;
    picture->set_enabled(standing);
    picture->show();
    picture->run(engine::fade_to(standing ? 0 : fall, standing ? 1 : 0).then([picture] {
      // Reads the flag when the fade ends, so that it follows a refresh made in the meantime.
      picture->set_visible(picture->enabled());
    }));
  }
}

void EnemyRow::point_at(Slot enemy) {
  triangle_.set_visible(enemy != 0);
  if (enemy != 0) triangle_.set_position({position_of(enemy).x, kTriangleY});
}

void EnemyRow::lunge(Slot enemy, Beat::Impact impact) {
  constexpr engine::Seconds kStride = 0.2;
  constexpr engine::Seconds kHold = 0.5;
  constexpr float kNear = 1.25F;
  constexpr float kDeadlyNear = 1.5F;
  engine::Action move =
      engine::scale_to(kStride, impact == Beat::Impact::kDeadly ? kDeadlyNear : kNear);
  // A flurry leaves the picture enlarged; the other impacts hold it and shrink it back, 0.2 + 0.5
  // + 0.2 = 0.9 seconds in all.
  if (impact != Beat::Impact::kFlurry) {
    move = std::move(move).then(engine::delay(kHold)).then(engine::scale_to(kStride, 1));
  }
  pictures_.at(enemy)->run(std::move(move));
}

void EnemyRow::blink(const std::vector<Slot>& enemies) {
  // The last toggle may have left these hidden, so they are shown before the list is replaced.
  for (const Slot slot : blinking_) pictures_.at(slot)->show();
  blinking_ = enemies;
  blink_timer_.stop();
  if (blinking_.empty()) return;
  blink_timer_.every(kBlinkInterval, [this] {
    for (const Slot slot : blinking_)
      pictures_.at(slot)->set_visible(!pictures_.at(slot)->visible());
  });
}

}  // namespace tarnwick::battle

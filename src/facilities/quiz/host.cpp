/*
 * Turns a mood into the host's animation frames and plays them.
 */
#include "facilities/quiz/host.h"

#include <fmt/core.h>

namespace tarnwick::quiz {
namespace {

constexpr int kFirstFigure = 200;
constexpr engine::Seconds kFrameTime = 0.5;

}  // namespace

std::vector<engine::Frame> host_frames(Mood mood) {
  // The order of Mood picks the pictures: kSorry is 2, so its frames are npc202_1.png to
  // npc202_4.png.
  const int figure = kFirstFigure + static_cast<int>(mood);
  const int count = mood == Mood::kDelighted ? 2 : 4;
  std::vector<engine::Frame> frames;
  for (int frame = 1; frame <= count; ++frame) {
    frames.push_back({.picture = fmt::format("npc{}_{}.png", figure, frame)});
  }
  return frames;
}

void Host::appear(Mood mood) {
  play(host_frames(mood), kFrameTime);
  show();
}

}  // namespace tarnwick::quiz

/*
 * Builds a walker's picture name from its character stem and frame code, which face and march
 * change before they redraw.
 */
#include "explore/walker.h"

#include <fmt/core.h>

#include "core/walking.h"

namespace tarnwick {

Walker::Walker(Node& parent, std::string character, Gait gait, int frame_code)
    : Sprite(parent), character_(std::move(character)), gait_(gait), frame_code_(frame_code) {
  redraw();
}

void Walker::redraw() {
  // Code 0 leaves the last picture standing; code 5 of "pc1" shows pc1_5.png.
  if (frame_code_ != 0) set_picture(fmt::format("{}_{}.png", character_, frame_code_));
}

void Walker::face(Direction way) {
  frame_code_ = frame::first(way);
  redraw();
}

void Walker::march() {
  frame_code_ = gait_ == Gait::kStride ? moveReturn2(frame_code_) : moveReturn3(frame_code_);
  redraw();
}

}  // namespace tarnwick

#include "engine/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/canvas.h"

namespace engine {

Sprite::Sprite(Node& parent, std::string_view picture) : Node(parent) { set_picture(picture); }

void Sprite::set_picture(std::string_view name, Crop crop) {
  name_ = name;
  picture_ = name_.empty() ? nullptr : assets().picture(name_);
  crop_ = crop;
  if (picture_ && crop.empty()) {
    crop_ = {0, 0, static_cast<int>(picture_->size.width), static_cast<int>(picture_->size.height)};
  }
}

Size Sprite::size() const { return {crop_.width, crop_.height}; }

void Sprite::play(std::vector<Frame> frames, Seconds per_frame) {
  stop_playing();
  if (frames.empty()) return;
  set_picture(frames.front().picture, frames.front().crop);
  animation_.every(per_frame, [this, frames = std::move(frames), shown = size_t{0}]() mutable {
    shown = (shown + 1) % frames.size();
    set_picture(frames[shown].picture, frames[shown].crop);
  });
}

void Sprite::draw(Canvas& canvas, const Placement& placement) const {
  draw_share(canvas, placement, 1);
}

void Sprite::draw_share(Canvas& canvas, const Placement& placement, float share) const {
  if (!picture_ || share <= 0) return;
  Crop piece = crop_;
  piece.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(piece.width) * share)));
  Rect box = box_at(placement);
  box.size.width = static_cast<float>(piece.width) * placement.scale;
  canvas.add(PicturePiece{picture_, piece}, box, placement.opacity);
}

void ProgressBar::set_percent(float percent) {
  percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void ProgressBar::draw(Canvas& canvas, const Placement& placement) const {
  draw_share(canvas, placement, percent_ / 100);
}

ColorLayer::ColorLayer(Node& parent, Color color, Size size)
    : Node(parent), color_(color), size_(size) {
  set_anchor(anchor::kBottomLeft);
}

void ColorLayer::draw(Canvas& canvas, const Placement& placement) const {
  canvas.add(Fill{color_}, box_at(placement), placement.opacity);
}

}  // namespace engine

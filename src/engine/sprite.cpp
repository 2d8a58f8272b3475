/*
 * Draws pictures, parts of them and plain rectangles. An animation is a timer that swaps the
 * picture and crop of its sprite; with each frame, `look_ahead` collects the large pictures that
 * follow, and `draw` announces them to the canvas.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/canvas.h"

namespace engine {
namespace {

/// Smaller pictures are decoded in less time than it takes to start a thread for it.
constexpr float kSlowPicturePixels = 256 * 256;
constexpr size_t kFramesAhead = 5;

}  // namespace

Sprite::Sprite(Node& parent, std::string_view picture) : Node(parent) { set_picture(picture); }

void Sprite::set_picture(std::string_view name, Crop crop) {
  name_ = name;
  picture_ = name_.empty() ? nullptr : assets().picture(name_);
  crop_ = crop;
  // An empty crop stands for the whole picture. Without a picture the crop stays as given, and
  // `size` still answers from it.
  if (picture_ && crop.empty()) {
    crop_ = {0, 0, static_cast<int>(picture_->size.width), static_cast<int>(picture_->size.height)};
  }
}

Size Sprite::size() const { return {crop_.width, crop_.height}; }

void Sprite::play(std::vector<Frame> frames, Seconds per_frame) {
  stop_playing();
  if (frames.empty()) return;
  // Must come before the timer is set, as the call-back takes the frames over by move.
  show_frame(frames, 0);
  // The call-back holds `this`; the timer is a member and stops when destroyed, so it does not
  // fire for a sprite that is gone.
  animation_.every(per_frame, [this, frames = std::move(frames), shown = size_t{0}]() mutable {
    shown = (shown + 1) % frames.size();
    show_frame(frames, shown);
  });
}

void Sprite::stop_playing() {
  animation_.stop();
  coming_.clear();
}

void Sprite::show_frame(const std::vector<Frame>& frames, size_t index) {
  set_picture(frames[index].picture, frames[index].crop);
  look_ahead(frames, index + 1);
}

void Sprite::look_ahead(const std::vector<Frame>& frames, size_t first) {
  coming_.clear();
  // Does not wrap round to the first frame: with 8 frames and number 5 on show, it looks at 6 and
  // 7.
  for (size_t next = first; next < std::min(frames.size(), first + kFramesAhead); ++next) {
    const Picture* picture = assets().picture(frames[next].picture);
    // Stops at the first missing or small picture, even if large ones follow. A picture of 300 by
    // 200 has 60000 pixels, below the limit of 65536.
    if (!picture || picture->size.width * picture->size.height < kSlowPicturePixels) return;
    coming_.push_back(picture);
  }
}

void Sprite::draw(Canvas& canvas, const Placement& placement) const {
  draw_share(canvas, placement, 1);
  // Announced even when the sprite has no picture of its own, so `prepare` also works on an empty
  // one.
  for (const Picture* picture : coming_) canvas.announce(*picture);
}

void Sprite::draw_share(Canvas& canvas, const Placement& placement, float share) const {
  if (!picture_ || share <= 0) return;
  Crop piece = crop_;
  // Any share above zero shows at least one column: 0.001 of 200 pixels rounds to 0 and becomes 1.
  piece.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(piece.width) * share)));
  // The box is placed for the full width and narrowed afterwards, which keeps the left edge still
  // as the share grows.
  Rect box = box_at(placement);
  box.size.width = static_cast<float>(piece.width) * placement.scale;
  canvas.add(PicturePiece{picture_, piece}, box, placement.opacity);
}

void ProgressBar::set_percent(float percent) {
  // Written so that a NaN, which fails the comparison, becomes 0 as well.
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

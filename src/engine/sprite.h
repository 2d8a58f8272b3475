// Nodes that show a picture or a colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/timer.h"

namespace engine {

struct Picture;

struct Frame {
  std::string picture;
  Crop crop;
};

class Sprite : public Node {
 public:
  /// An empty name is no picture.
  explicit Sprite(Node& parent, std::string_view picture = {});

  /// A new picture brings its size.
  void set_picture(std::string_view name, Crop crop = {});
  [[nodiscard]] const std::string& picture() const { return name_; }
  [[nodiscard]] Size size() const override;

  /// Shows the frames in turn, round and round, starting now with the first.
  void play(std::vector<Frame> frames, Seconds per_frame);
  /// Has the first frames of an animation decoded in the background, for a `play` soon after.
  void prepare(const std::vector<Frame>& frames) { look_ahead(frames, 0); }
  /// Stays on the current frame.
  void stop_playing();

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;
  /// Draws the leftmost `share` (0 to 1) of the picture.
  void draw_share(Canvas& canvas, const Placement& placement, float share) const;

 private:
  void show_frame(const std::vector<Frame>& frames, size_t index);
  void look_ahead(const std::vector<Frame>& frames, size_t first);

  std::string name_;
  const Picture* picture_ = nullptr;
  Crop crop_;
  std::vector<const Picture*> coming_;  ///< The next few frames, if they are slow to decode.
  Timer animation_{*this};
};

/// A picture that is uncovered from the left.
class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;

  [[nodiscard]] float percent() const { return percent_; }
  /// Kept within 0 to 100.
  void set_percent(float percent);

 private:
  void draw(Canvas& canvas, const Placement& placement) const override;

  float percent_ = 0;
};

/// A rectangle of one colour, by default the whole screen. Its position is its bottom left corner.
class ColorLayer : public Node {
 public:
  ColorLayer(Node& parent, Color color, Size size = kScreen.size);

  void set_color(Color color) { color_ = color; }
  void set_size(Size size) { size_ = size; }
  [[nodiscard]] Size size() const override { return size_; }

 private:
  void draw(Canvas& canvas, const Placement& placement) const override;

  Color color_;
  Size size_;
};

}  // namespace engine

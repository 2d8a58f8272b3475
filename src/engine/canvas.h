// One frame as a list of what to draw. Equal lists give equal pixels, which is how a frame in
// which nothing changed is known and skipped.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Picture;
struct TextBlock;
struct TileMapData;

struct Fill {
  Color color;
  friend bool operator==(const Fill&, const Fill&) = default;
};

struct PicturePiece {
  const Picture* picture;
  Crop crop;
  friend bool operator==(const PicturePiece&, const PicturePiece&) = default;
};

struct TileLayerView {
  std::shared_ptr<const TileMapData> map;
  size_t layer;
  friend bool operator==(const TileLayerView&, const TileLayerView&) = default;
};

/// Draws nothing, but is told the colour under its box.
struct PixelProbe {
  std::shared_ptr<Color> pixel;
  friend bool operator==(const PixelProbe&, const PixelProbe&) = default;
};

using Text = std::shared_ptr<const TextBlock>;
using Shape = std::variant<Fill, PicturePiece, Text, TileLayerView, PixelProbe>;

struct Stroke {
  Shape shape;
  Rect box;  ///< On whole pixels.
  Rect clip;
  float opacity;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

class Canvas {
 public:
  /// Adds a shape in front of the earlier ones, unless it lies outside the clip.
  void add(Shape shape, Rect box, float opacity);
  void push_clip(const Rect& box);
  void pop_clip() { clips_.pop_back(); }
  /// Says that a picture will soon be drawn, so that it can be decoded in the meantime.
  void announce(const Picture& picture) { announced_.push_back(&picture); }

  [[nodiscard]] const std::vector<Stroke>& strokes() const { return strokes_; }
  [[nodiscard]] const std::vector<const Picture*>& announced() const { return announced_; }
  friend bool operator==(const Canvas&, const Canvas&) = default;

 private:
  std::vector<Stroke> strokes_;
  std::vector<const Picture*> announced_;
  std::vector<Rect> clips_{kScreen};
};

}  // namespace engine

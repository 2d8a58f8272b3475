// Draws a canvas with an SDL renderer: the one path to the window and to screenshots.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/draw/texture_cache.h"

namespace engine {

class Assets;

class Painter {
 public:
  Painter(SDL_Renderer& renderer, Assets& assets);

  /// Fills the renderer's target, which has the design size and keeps what this painter drew
  /// into it last. Only the areas where the canvas differs from the last one are drawn again.
  void paint(const Canvas& canvas);
  /// Of the screen, in square pixels, what the last paint drew again.
  [[nodiscard]] float repainted() const { return repainted_; }
  /// How many strokes the last frame drew, counting one for each area that it drew again.
  [[nodiscard]] size_t strokes_drawn() const { return strokes_drawn_; }
  /// Draws the next canvas whole, as the target no longer holds what this painter drew into it.
  void forget_shown() {
    shown_.clear();
    underlay_ = {};
  }
  /// Forgets the pictures that the last canvas did not show, and what lay under an animation, as
  /// the screen is to stand still.
  void stand_still() {
    underlay_ = {};
    textures_.drop_unshown();
  }
  /// Whether the painter holds the pixels under an animation, a screen's worth of memory.
  [[nodiscard]] bool holds_underlay() const { return underlay_.pixels != nullptr; }

 private:
  /// The pixels that the first strokes of a frame leave in some areas, so that while they stay the
  /// same, as under an animation, only what lies in front of them is drawn again.
  struct Underlay {
    /// Made when an animation first needs it, and let go when the screen stands still, so that a
    /// still scene does not hold a screen's worth of pixels that nothing reads.
    Texture pixels;
    size_t strokes = 0;
    std::vector<Rect> areas;
  };

  /// What a frame does with the underlay.
  enum class Underneath {
    kDraw,       ///< Takes what it holds where it holds the area, and draws the rest.
    kKeepDrawn,  ///< Draws all, keeping anew what its strokes leave on the way.
    kKeepShown,  ///< Keeps anew what the last frame left, which only had fewer strokes in front.
  };

  [[nodiscard]] bool hides_all(const Stroke& stroke);
  /// Whether the underlay is there, made now if need be.
  [[nodiscard]] bool has_underlay();
  void draw_area(std::span<const Stroke> frame, const Rect& area, Underneath underneath);
  void keep_underlay(const Rect& area);
  // Each draws the part of its stroke within `clip`, which the renderer's clip also holds.
  void draw(const Fill& fill, const Stroke& stroke, const Rect& clip);
  void draw(const PicturePiece& piece, const Stroke& stroke, const Rect& clip);
  void draw(const Text& text, const Stroke& stroke, const Rect& clip);
  void draw(const TileLayerView& view, const Stroke& stroke, const Rect& clip);
  void draw(const PixelProbe& probe, const Stroke& stroke, const Rect& clip);
  void copy(const TextureCache::Entry& entry, const Crop& piece, const Rect& box, float opacity);

  SDL_Renderer& renderer_;
  Assets& assets_;
  TextureCache textures_;
  /// What the target shows: the strokes of the last frame from the first that is drawn at all.
  std::vector<Stroke> shown_;
  /// Only a renderer that draws in memory keeps an underlay, as only there reading back is cheap.
  bool keeps_underlays_ = false;
  Underlay underlay_;
  float repainted_ = 0;
  size_t strokes_drawn_ = 0;
};

}  // namespace engine

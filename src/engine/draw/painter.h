// Draws a canvas with an SDL renderer: the one path to the window and to screenshots.
#pragma once

#include "engine/canvas.h"
#include "engine/draw/texture_cache.h"

namespace engine {

class Assets;

class Painter {
 public:
  Painter(SDL_Renderer& renderer, Assets& assets)
      : renderer_(renderer), assets_(assets), textures_(renderer) {}

  /// Fills the renderer's target, which has the design size.
  void paint(const Canvas& canvas);
  /// Forgets the pictures that the last canvas did not show, as the screen is to stand still.
  void stand_still() { textures_.drop_unshown(); }

 private:
  [[nodiscard]] bool hides_all(const Stroke& stroke);
  void draw(const Fill& fill, const Stroke& stroke);
  void draw(const PicturePiece& piece, const Stroke& stroke);
  void draw(const Text& text, const Stroke& stroke);
  void draw(const TileLayerView& view, const Stroke& stroke);
  void draw(const PixelProbe& probe, const Stroke& stroke);
  void copy(const TextureCache::Entry& entry, const Crop& piece, const Rect& box, float opacity);

  SDL_Renderer& renderer_;
  Assets& assets_;
  TextureCache textures_;
};

}  // namespace engine

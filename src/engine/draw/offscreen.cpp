/*
 * Paints a director's frame into a surface in memory with a software renderer, then reads pixels
 * or writes a PNG from it.
 */
#include "engine/draw/offscreen.h"

#include <SDL_image.h>

#include "engine/director.h"

namespace engine {

// Each member uses the one before, so their order of declaration matters.
Offscreen::Offscreen(Assets& assets)
    : pixels_(make_surface(kScreenWidth, kScreenHeight)),
      renderer_(SDL_CreateSoftwareRenderer(pixels_.get())),
      painter_(*renderer_, assets) {}

void Offscreen::draw(const Director& director) {
  Canvas canvas;
  director.render(canvas);
  painter_.paint(canvas);
}

Color Offscreen::pixel(int x, int y) const {
  const auto* pixels = static_cast<const Uint32*>(pixels_->pixels);
  Color color;
  // Rows are stored from the top, so y = 0 reads the last one.
  SDL_GetRGB(pixels[(kScreenHeight - 1 - y) * kScreenWidth + x], pixels_->format, &color.red,
             &color.green, &color.blue);
  return color;
}

base::Status Offscreen::save_png(const std::string& path) const {
  // RGB24 drops the alpha that blending left behind.
  const Surface plain(SDL_ConvertSurfaceFormat(pixels_.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (IMG_SavePNG(plain.get(), path.c_str()) == 0) return base::kOk;
  return base::Error{path + ": " + IMG_GetError()};
}

}  // namespace engine

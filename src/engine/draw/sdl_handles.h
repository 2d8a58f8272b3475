// Owning pointers to SDL's objects, without SDL's headers.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

using Renderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using Surface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using Texture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using Window = std::unique_ptr<SDL_Window, SdlDeleter>;

/// Clear ARGB pixels; null for an empty size. Pictures and the screen share this format, so that
/// an opaque picture is copied row by row instead of converted pixel by pixel.
[[nodiscard]] Surface make_surface(int width, int height);
/// A target of the design size in the same format, drawn onto the window as it stands, since the
/// alpha that blending leaves in it means nothing.
[[nodiscard]] Texture make_screen_texture(SDL_Renderer& renderer);

}  // namespace engine

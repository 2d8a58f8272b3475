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

/// Clear ARGB pixels; null for an empty size.
[[nodiscard]] Surface make_surface(int width, int height);

}  // namespace engine

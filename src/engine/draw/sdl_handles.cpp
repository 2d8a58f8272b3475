/*
 * Frees SDL objects with the call that matches their type, and creates the surfaces and screen
 * textures that share one pixel format.
 */
#include "engine/draw/sdl_handles.h"

#include <SDL.h>

#include "engine/geometry.h"

namespace engine {

// SDL destroys a renderer's textures with it, so a Texture must be released before its Renderer.
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Surface make_surface(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

Texture make_screen_texture(SDL_Renderer& renderer) {
  Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kScreenWidth, kScreenHeight));
  // SDL would otherwise blend a texture whose format has alpha.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

}  // namespace engine

#include "app/desktop/game_window.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

using engine::kScreenHeight;
using engine::kScreenWidth;

/// The largest box of the design's shape that fits, centred.
SDL_Rect letterbox(int width, int height) {
  const int inner_height = std::max(1, std::min(height, width * kScreenHeight / kScreenWidth));
  const int inner_width = std::max(1, inner_height * kScreenWidth / kScreenHeight);
  return {(width - inner_width) / 2, (height - inner_height) / 2, inner_width, inner_height};
}

SDL_Rect opening_size() {
  constexpr int kRoomForTitleBar = 80;
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return {0, 0, kScreenWidth, kScreenHeight};
  return letterbox(display.w, std::min(kScreenHeight, display.h - kRoomForTitleBar));
}

/// A driver that draws into memory alone, as benchmarks and tests ask for. It has no input, and
/// SDL's wait for events polls on it every millisecond.
bool draws_into_memory() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

/// SDL falls back on a driver that shows nothing; that is only right when it was asked for.
bool lacks_display() { return !SDL_getenv("SDL_VIDEODRIVER") && draws_into_memory(); }

/// Without a graphics device OpenGL is only emulated, at several times the cost of SDL's own
/// software renderer.
bool has_graphics_device() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* path) { return access(path, F_OK) == 0; });
}

[[nodiscard]] bool is_software(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Whether pixels of `format` lie in memory as the screen's do, but for the alpha, which a window
/// ignores: then the screen is stretched into them as if they were its own format.
[[nodiscard]] bool shares_screen_layout(const SDL_PixelFormat& format) {
  return format.format == SDL_PIXELFORMAT_ARGB8888 || format.format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

base::Result<std::unique_ptr<GameWindow>> GameWindow::open(engine::Assets& assets,
                                                           bool fullscreen) {
  const auto failure = [](const std::string& why) {
    return base::Error{"cannot open a window: " + why};
  };
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!has_graphics_device()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure(SDL_GetError());
  if (lacks_display()) return failure("there is no display");
  const SDL_Rect size = opening_size();
  engine::Window window(SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.w, size.h,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                             (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
  if (!window) return failure(SDL_GetError());
  engine::Renderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) return failure(SDL_GetError());
  if (is_software(*renderer)) {
    renderer.reset();  // The window's pixels are drawn into without it.
  } else {
    SDL_RenderSetVSync(renderer.get(), 1);
  }
  // Keys are keys until a text box asks for letters; otherwise an input method would eat them.
  SDL_StopTextInput();
  return std::make_unique<GameWindow>(std::move(window), std::move(renderer), assets);
}

GameWindow::GameWindow(engine::Window window, engine::Renderer renderer, engine::Assets& assets)
    : window_(std::move(window)),
      screen_(renderer ? nullptr : engine::make_surface(kScreenWidth, kScreenHeight)),
      renderer_(renderer ? std::move(renderer)
                         : engine::Renderer(SDL_CreateSoftwareRenderer(screen_.get()))),
      frame_(screen_ ? nullptr : engine::make_screen_texture(*renderer_)),
      painter_(*renderer_, assets),
      polls_for_events_(draws_into_memory()) {
  if (frame_) SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeLinear);
  // Copied as it stands where the window's pixels have another layout.
  if (screen_) SDL_SetSurfaceBlendMode(screen_.get(), SDL_BLENDMODE_NONE);
}

bool GameWindow::wait_for_event(SDL_Event& event, int milliseconds) const {
  if (!polls_for_events_) return SDL_WaitEventTimeout(&event, milliseconds) != 0;
  if (SDL_PollEvent(&event) != 0) return true;
  // The only events are SDL's own, such as the request to quit on a signal, which also ends the
  // sleep.
  constexpr int kMillisecondsPerSecond = 1000;
  constexpr long kNanosecondsPerMillisecond = 1'000'000;
  const timespec time{milliseconds / kMillisecondsPerSecond,
                      milliseconds % kMillisecondsPerSecond * kNanosecondsPerMillisecond};
  nanosleep(&time, nullptr);
  return SDL_PollEvent(&event) != 0;
}

void GameWindow::show(engine::Canvas canvas) {
  if (shown_ == canvas) return;
  shown_ = std::move(canvas);
  SDL_Renderer* renderer = renderer_.get();
  if (screen_) {
    painter_.paint(*shown_);
    return present_screen();
  }
  SDL_SetRenderTarget(renderer, frame_.get());
  painter_.paint(*shown_);
  SDL_SetRenderTarget(renderer, nullptr);

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Rect box = letterbox(width, height);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, frame_.get(), nullptr, &box);
  SDL_RenderPresent(renderer);
}

void GameWindow::present_screen() {
  SDL_Surface* window = SDL_GetWindowSurface(window_.get());
  if (!window) return;
  SDL_Rect box = letterbox(window->w, window->h);
  SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  if (shares_screen_layout(*window->format)) {
    const engine::Surface pixels(SDL_CreateRGBSurfaceWithFormatFrom(
        window->pixels, window->w, window->h, SDL_BITSPERPIXEL(screen_->format->format),
        window->pitch, screen_->format->format));
    if (pixels) SDL_SoftStretchLinear(screen_.get(), nullptr, pixels.get(), &box);
  } else {
    SDL_BlitScaled(screen_.get(), nullptr, window, &box);
  }
  SDL_UpdateWindowSurface(window_.get());
}

engine::Vec2 GameWindow::to_design(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const SDL_Rect box = letterbox(width, height);
  return {(x - box.x) * kScreenWidth / box.w, kScreenHeight - (y - box.y) * kScreenHeight / box.h};
}

}  // namespace tarnwick

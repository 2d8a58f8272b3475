#include "app/desktop/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "app/application.h"
#include "app/desktop/alerts.h"
#include "app/desktop/game_window.h"
#include "base/log.h"

namespace tarnwick {
namespace {

using engine::kTick;
using engine::Microseconds;

/// Time lost beyond this (a slow disk, a suspended machine) is dropped, not replayed at once.
constexpr Microseconds kLongestStall = 6 * kTick;
constexpr Microseconds kLongestSleep = engine::to_microseconds(1);
constexpr Microseconds kMillisecond = 1000;

Microseconds real_time() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

}  // namespace

FrameLoop::FrameLoop(Application& application, GameWindow& window, Alerts& alerts)
    : application_(application),
      window_(window),
      alerts_(alerts),
      input_(application.director(), window, alerts),
      ticked_until_(real_time()) {}

void FrameLoop::run() {
  draw();
  base::log_debug("first frame");
  while (!closed_) {
    const Microseconds sleep = sleep_time();
    SDL_Event event;
    const auto timeout = static_cast<int>((sleep + kMillisecond - 1) / kMillisecond);
    bool has_event = SDL_WaitEventTimeout(&event, timeout) != 0;
    // First the time that was slept, so that what an event starts begins now.
    catch_up(sleep);
    for (; has_event; has_event = SDL_PollEvent(&event) != 0) handle(event);
    if (in_background_) continue;
    input_.update();
    application_.game().platform.http.poll();
    draw();
  }
}

Microseconds FrameLoop::sleep_time() const {
  if (in_background_) return kLongestSleep;
  const bool downloading = application_.game().platform.http.busy();
  const Microseconds idle =
      downloading ? 0 : application_.director().idle_time().value_or(kLongestSleep);
  const Microseconds ticks = std::max<Microseconds>(1, (idle + kTick - 1) / kTick);
  return std::clamp<Microseconds>(ticked_until_ + ticks * kTick - real_time(), 0, kLongestSleep);
}

void FrameLoop::catch_up(Microseconds planned_sleep) {
  const Microseconds now = real_time();
  ticked_until_ =
      in_background_ ? now : std::max(ticked_until_, now - planned_sleep - kLongestStall);
  for (; ticked_until_ + kTick <= now; ticked_until_ += kTick) application_.director().tick();
}

void FrameLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type == SDL_RENDER_TARGETS_RESET) window_.invalidate();
  if (event.type != SDL_WINDOWEVENT) return input_.handle(event);
  window_.invalidate();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      in_background_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      in_background_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input_.release_keys();
      break;
    default:
      break;
  }
}

void FrameLoop::draw() {
  engine::Canvas canvas;
  application_.director().render(canvas);
  alerts_.render(canvas);
  window_.show(std::move(canvas));
}

}  // namespace tarnwick

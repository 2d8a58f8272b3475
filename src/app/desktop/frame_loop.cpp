/*
 * Each round plans a sleep, waits that long for an event, ticks the director for the time gone by,
 * handles the queued events and draws. The planned sleep also goes to the clock, which needs it to
 * tell a wanted pause from a stall. While the window is minimized, ticks, polling of downloads and
 * drawing all rest.
 */
#include "app/desktop/frame_loop.h"

#include <SDL.h>

#include <chrono>

#include "app/application.h"
#include "app/desktop/alerts.h"
#include "app/desktop/game_window.h"
#include "app/desktop/quit_signals.h"
#include "base/log.h"

namespace tarnwick {
namespace {

using engine::Microseconds;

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
      clock_(real_time()) {}

void FrameLoop::run() {
  draw();
  base::log_debug("first frame");
  while (!closed_ && !quit_signal_received()) {
    const Microseconds sleep = sleep_time();
    const bool still = stands_still();
    // Only on the change into stillness, not on each later wake-up.
    if (still && !still_) window_.stand_still();
    still_ = still;
    SDL_Event event;
    // Rounded up, so that 1,500 microseconds wait 2 ms; rounding down could wake the loop before
    // the tick is due.
    const auto timeout = static_cast<int>((sleep + kMillisecond - 1) / kMillisecond);
    bool has_event = window_.wait_for_event(event, timeout);
    // First the time that was slept, so that what an event starts begins now.
    catch_up(sleep);
    // Takes the event that ended the wait and then the rest of the queue, so that one frame
    // answers them all.
    for (; has_event; has_event = SDL_PollEvent(&event) != 0) handle(event);
    if (in_background_) continue;
    input_.update();
    application_.game().platform.http.poll();
    draw();
  }
}

bool FrameLoop::stands_still() const {
  return in_background_ ||
         (!application_.game().platform.http.busy() && !application_.director().idle_time());
}

Microseconds FrameLoop::sleep_time() const {
  if (in_background_) return FrameClock::kLongestSleep;
  const bool downloading = application_.game().platform.http.busy();
  // A running download counts as an idle time of 0, which wakes the loop by the next tick to poll
  // it.
  return clock_.sleep_time(real_time(), downloading ? 0 : application_.director().idle_time());
}

void FrameLoop::catch_up(Microseconds planned_sleep) {
  // Dropped, so that the game does not catch up on its time in the background.
  if (in_background_) return clock_.skip_to(real_time());
  for (int due = clock_.take_ticks(real_time(), planned_sleep); due > 0; --due) {
    application_.director().tick();
  }
}

void FrameLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type == SDL_RENDER_TARGETS_RESET) window_.invalidate();
  if (event.type != SDL_WINDOWEVENT) return input_.handle(event);
  // Otherwise an unchanged canvas would not be drawn again.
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
  // After the game, so that the boxes lie on top.
  alerts_.render(canvas);
  window_.show(std::move(canvas));
}

}  // namespace tarnwick

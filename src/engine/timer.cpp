/*
 * Runs a call-back after a wait, once or repeatedly, by starting a task on the scene's scheduler
 * and keeping hold of it to stop it.
 */
#include "engine/timer.h"

#include "engine/scene.h"

namespace engine {

void Timer::every(Seconds interval, Callback callback) {
  // A repeating wait of zero length would stay due at the same moment and keep
  // `Scheduler::advance` looping.
  if (to_microseconds(interval) == 0) interval = to_seconds(kTick);
  start(delay(interval).then(std::move(callback)).forever());
}

void Timer::once(Seconds wait, Callback callback) { start(delay(wait).then(std::move(callback))); }

void Timer::stop() {
  if (task_) task_->finished = true;
}

bool Timer::running() const { return task_ && !task_->finished; }

void Timer::start(Action action) {
  stop();
  if (!node_.removed()) task_ = node_.scene().scheduler().start(node_, std::move(action));
}

}  // namespace engine

/*
 * Carries out tasks by jumping from one due time to the next. For each, `advance` takes the
 * earliest task, moves `now_` to its due time, brings the nodes in motion up to that moment, and
 * begins or ends the task's step. A step passes through `begin_step`, which reads its starting
 * value and sets its end, and `end_step`, which writes its target and calls back. Cancelling only
 * marks a task, which leaves `tasks_` at the end of `advance`.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {
namespace {

enum class Property { kNone, kPosition, kOpacity, kScale };

// The action must have at least one step; `end_step` then keeps the index in range by its modulo.
const Action::Step& current_step(const Task& task) { return task.action.steps()[task.step]; }

Property property_of(const Task& task) {
  switch (current_step(task).kind) {
    case Action::Kind::kMoveTo:
    case Action::Kind::kMoveBy:
      return Property::kPosition;
    case Action::Kind::kFadeTo:
      return Property::kOpacity;
    case Action::Kind::kScaleTo:
    case Action::Kind::kScaleBy:
      return Property::kScale;
    case Action::Kind::kWait:
      break;
  }
  return Property::kNone;
}

bool changes_its_node(const Task& task) {
  return !task.finished && task.begun && !task.outdone && property_of(task) != Property::kNone;
}

Vec2 read(const Node& node, Property property) {
  if (property == Property::kPosition) return node.position();
  return {property == Property::kOpacity ? node.opacity() : node.scale(), 0};
}

void write(Node& node, Property property, Vec2 value) {
  if (property == Property::kPosition) node.set_position(value);
  if (property == Property::kOpacity) node.set_opacity(value.x);
  if (property == Property::kScale) node.set_scale(value.x);
}

// Relative steps count from the value found when the step begins: a scale of 2 with an amount of
// 1.5 ends at 3.
Vec2 target_of(const Action::Step& step, Vec2 from) {
  if (step.kind == Action::Kind::kMoveBy) return from + step.amount;
  if (step.kind == Action::Kind::kScaleBy) return from * step.amount.x;
  return step.amount;
}

}  // namespace

std::shared_ptr<Task> Scheduler::start(Node& node, Action action) {
  tasks_.push_back(std::make_shared<Task>(node, std::move(action)));
  // Due at once: a task started by a call-back at 500 in an advance to 1000 begins at 500, within
  // the same call.
  tasks_.back()->due = now_;
  return tasks_.back();
}

void Scheduler::cancel_tasks_of(const Node& node) {
  for (const auto& task : tasks_) {
    if (task->node == &node) task->finished = true;
  }
}

void Scheduler::advance(Microseconds elapsed) {
  const Microseconds end = now_ + elapsed;
  for (Task* task = earliest(); task && task->due <= end; task = earliest()) {
    // The nodes must stand where they belong at this moment, since a step that begins now reads
    // its starting value from them and a call-back may look at them.
    if (task->due > now_) {
      now_ = task->due;
      show_progress();
    }
    if (task->begun) {
      end_step(*task);
    } else {
      begin_step(*task);
    }
  }
  now_ = end;
  show_progress();
  // Only here, so that a call-back may cancel the task it belongs to.
  std::erase_if(tasks_, [](const auto& task) { return task->finished; });
}

std::optional<Microseconds> Scheduler::idle_time() const {
  if (std::ranges::any_of(tasks_, [](const auto& task) { return changes_its_node(*task); })) {
    return 0;
  }
  const Task* next = earliest();
  return next ? std::optional(next->due - now_) : std::nullopt;
}

Task* Scheduler::earliest() const {
  Task* found = nullptr;
  for (const auto& task : tasks_) {
    // The strict comparison leaves the older of two tasks with equal due times in front.
    if (!task->finished && (!found || task->due < found->due)) found = task.get();
  }
  return found;
}

void Scheduler::begin_step(Task& task) {
  if (const Property property = property_of(task); property != Property::kNone) {
    // The newest step wins a property. The task itself is not yet begun, so this loop passes it
    // over.
    for (const auto& other : tasks_) {
      if (other->node == task.node && changes_its_node(*other) && property_of(*other) == property) {
        other->outdone = true;
      }
    }
    task.from = read(*task.node, property);
    task.to = target_of(current_step(task), task.from);
  }
  task.begun = true;
  task.outdone = false;
  // `now_` is exactly the due time of the step before, so a chain of steps gathers no delay,
  // however coarse the advances are.
  task.due = now_ + current_step(task).duration;
}

void Scheduler::end_step(Task& task) {
  const Action::Step& step = current_step(task);
  // A step of zero length can end without `show_progress` having seen it, so the target is written
  // here.
  if (changes_its_node(task)) write(*task.node, property_of(task), task.to);
  task.begun = false;
  task.step = (task.step + 1) % task.action.steps().size();
  task.finished = task.step == 0 && !task.action.repeats();
  // Called last, when the task already stands at its next step or is finished, so that a
  // cancellation or restart from the call-back is not overwritten.
  if (step.done && !silent_) step.done();
}

void Scheduler::show_progress() {
  for (const auto& task : tasks_) {
    if (!changes_its_node(*task)) continue;
    const Microseconds duration = current_step(*task).duration;
    // The share of the step still to come: from 100 to 200 with 250 of 1000 left gives 200 + (100
    // - 200) * 0.25 = 175.
    const float left =
        duration > 0 ? static_cast<float>(task->due - now_) / static_cast<float>(duration) : 0;
    write(*task->node, property_of(*task), task->to + (task->from - task->to) * left);
  }
}

}  // namespace engine

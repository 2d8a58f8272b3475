/*
 * Moves the engine's clock by hand and checks what has happened by then. The tests queue moves,
 * fades, call-backs and timers on a scene, advance the director by `tick` or `wait`, and compare
 * the names in `log`, which stand in the order of the calls. `Time` and `Scenes` are both the
 * plain `Stage` and differ only in the name that the tests go by.
 */
#include "engine/stage.h"
#include "engine/timer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = Stage;
using Scenes = Stage;

// The timer is due at 5, 10 and 15 ms, the others at 2 and 12 ms. All five calls fall into a
// single tick, which must therefore last at least 15 ms and less than 20.
TEST_F(Time, CallBacksOfOneTickRunByDueTimeAndShortTimersCatchUp) {
  Timer timer(scene());
  scene().after(0.012, note("late"));
  scene().after(0.002, note("early"));
  timer.every(0.005, note("timer"));
  director.tick();
  EXPECT_THAT(log, ElementsAre("early", "timer", "timer", "late", "timer"));
}

TEST_F(Time, AnActionTakesItsFullTimeAndEndsExactlyOnItsTarget) {
  Node& node = scene().add({1, 2});
  node.hide();
  node.run(move_to(0.115, {48.3, 7}).then([&] { EXPECT_EQ(node.position(), Vec2(48.3, 7)); }));
  node.run(fade_in(0.5).then(note("opaque already")));
  node.run(delay(0).then(note("no time")));
  wait(0.48);
  EXPECT_THAT(log, ElementsAre("no time"));
  wait(0.02);
  EXPECT_THAT(log, ElementsAre("no time", "opaque already"));
  EXPECT_FALSE(node.visible());
}

TEST_F(Time, AFadeStartsFromTheCurrentOpacityAndReachesTheChildren) {
  Node& menu = scene().add();
  const Node& child = menu.add();
  menu.set_opacity(0.5);
  menu.run(fade_out(1));
  wait(0.5);
  // Halfway through a fade from 0.5 the menu stands at 0.25, and so does its child; a fade from
  // full opacity would give 0.5.
  EXPECT_NEAR(child.placement().opacity, 0.25, 0.01);
}

TEST_F(Time, OfTwoMovesTheNewerWinsButBothCallBackOnce) {
  Node& node = scene().add();
  node.run(move_to(1, {100, 0}).then(note("old")));
  wait(0.5);
  // This move ends at 0.6 s and the old one at 1 s, yet that later end must not pull the node to
  // (100, 0).
  node.run(move_to(0.1, {0, 100}).then(note("new")));
  wait(2);
  EXPECT_EQ(node.position(), Vec2(0, 100));
  EXPECT_THAT(log, ElementsAre("new", "old"));
}

TEST_F(Time, ACallBackMayStartActionsAndRemoveItsOwnNode) {
  Node& node = scene().add();
  node.add().after(0.1, note("same time, but later"));
  node.after(0.05, [&] {
    scene().after(0, note("started"));
    node.remove();
    // `node` is used after its removal, so it has to stay alive until its own call-back returns.
    node.after(0, note("on a removed node"));
  });
  wait(1);
  EXPECT_THAT(log, ElementsAre("started"));
  EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Time, ATimerRestartsAndMayStopItself) {
  Timer timer(scene());
  timer.stop();
  timer.every(1, note("first"));
  wait(0.9);
  // Replaces the call due at 1 s with one due at 1.9 s, so the log is still empty at 1.8 s.
  timer.every(1, [&] {
    timer.stop();
    log.push_back("second");
  });
  wait(0.9);
  EXPECT_THAT(log, IsEmpty());
  wait(5);
  EXPECT_THAT(log, ElementsAre("second"));
  EXPECT_FALSE(timer.running());
}

TEST_F(Time, TheDirectorKnowsHowLongItMaySleep) {
  EXPECT_EQ(director.idle_time(), std::nullopt);
  scene().run(delay(1).then(move_by(1, {5, 5})));
  director.tick();
  EXPECT_EQ(director.idle_time(), to_microseconds(1) - kTick);
  wait(1);
  EXPECT_EQ(director.idle_time(), 0);
}

TEST_F(Scenes, TheOldSceneFinishesItsMovesButIsNotCalledAgain) {
  Node& walker = scene().add();
  walker.run(move_to(0.5, {48, 0}).then(note("old move")));
  scene().after(0.1, [&] {
    auto next = std::make_unique<Scene>(director);
    next->after(0.2, note("new scene"));
    director.replace_scene(std::move(next), {2});
  });
  scene().after(0.1, note("old, in the same tick"));
  wait(0.9);
  // `walker` belongs to the scene replaced at 0.1 s, which has to live on during the fade for this
  // to be read.
  EXPECT_EQ(walker.position(), Vec2(48, 0));
  EXPECT_THAT(log, ElementsAre("new scene"));
}

TEST_F(Scenes, AnActionQueuedBeforeItsSceneRunsStartsWithTheScene) {
  auto next = std::make_unique<Scene>(director);
  next->add().run(move_by(1, {10, 0}).then([&] {
    log.push_back("moved");
    director.replace_scene(std::make_unique<Scene>(director));
  }));
  wait(5);
  director.replace_scene(std::move(next));
  // The 5 s before the replacement do not count: the move ends 1 s after its scene starts, between
  // the checks at 0.9 and 1.1 s.
  wait(0.9);
  EXPECT_THAT(log, IsEmpty());
  wait(0.2);
  EXPECT_THAT(log, ElementsAre("moved"));
  EXPECT_THAT(scene().children(), IsEmpty()) << "the call-back replaced its own scene";
}

TEST_F(Scenes, ASceneMayBeReplacedWhileItFadesIn) {
  director.replace_scene(std::make_unique<Scene>(director), {2});
  scene().after(0.1, [&] {
    director.replace_scene(std::make_unique<Scene>(director), {2});
    scene().after(0.1, note("third"));
  });
  wait(2.2);
  EXPECT_THAT(log, ElementsAre("third"));
  EXPECT_FALSE(director.fading());
}

TEST_F(Scenes, AFadeDropsTheHeldTouchAndDeliversNone) {
  scene().listen({.ended = [&](Vec2) { log.push_back("old"); }});
  director.touch_began({});
  director.replace_scene(std::make_unique<Scene>(director), {1});
  scene().listen({.ended = [&](Vec2) { log.push_back("new"); }});
  tap({});
  director.touch_began({});
  wait(1.1);
  director.touch_ended({});
  EXPECT_THAT(log, IsEmpty());
  tap({});
  EXPECT_THAT(log, ElementsAre("new"));
}

}  // namespace
}  // namespace engine

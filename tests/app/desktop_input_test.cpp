/*
 * Sends hand-made SDL events through `DesktopInput` and checks their effect on the store, the
 * party, the sounds, the alerts and the text box. The fixture joins a `drive::Player` to a window
 * on SDL's dummy video driver, so no display is needed. `key`, `hit` and `click` build the events,
 * and `play` lets game time pass, updating the input after each tick.
 */
#include "app/desktop/desktop_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/alerts.h"
#include "app/desktop/game_window.h"
#include "core/keys.h"
#include "drive/player.h"
#include "engine/button.h"
#include "title/backup_exchange.h"
#include "title/newgame.h"

namespace tarnwick {
namespace {

/// The game behind a window that is never shown, half the design's size with bars left and right.
class Desktop : public testing::Test {
 protected:
  // In window pixels: the window is half the design's width plus 100 on either side.
  static constexpr int kBar = 100;

  Desktop() { player.new_game(); }

  static void TearDownTestSuite() { SDL_Quit(); }

  GameWindow open_window() {
    // Must come before the video subsystem starts, which is when SDL picks its driver. The
    // override priority makes it win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    engine::Window frame(SDL_CreateWindow("", 0, 0, engine::kScreenWidth / 2 + 2 * kBar,
                                          engine::kScreenHeight / 2, 0));
    engine::Renderer renderer(SDL_CreateRenderer(frame.get(), -1, SDL_RENDERER_SOFTWARE));
    return {std::move(frame), std::move(renderer), player.assets};
  }

  void key(SDL_Keycode code, Uint8 state, Uint8 repeat = 0) {
    const Uint32 type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
    input.handle(
        {.key = {.type = type, .state = state, .repeat = repeat, .keysym = {.sym = code}}});
  }

  void hit(SDL_Keycode code) {
    key(code, SDL_PRESSED);
    key(code, SDL_RELEASED);
  }

  // Turns a point of the design into a window pixel: halved, moved right by the bar, and with y
  // turned over, since the design counts upwards and SDL downwards. A node centred at x 360 is
  // clicked at 100 + 180 = 280.
  void click(const engine::Node& node) {
    const engine::Vec2 point = node.screen_box().centre();
    SDL_MouseButtonEvent event{.type = SDL_MOUSEBUTTONDOWN,
                               .button = SDL_BUTTON_LEFT,
                               .state = SDL_PRESSED,
                               .x = kBar + static_cast<int>(point.x) / 2,
                               .y = (engine::kScreenHeight - static_cast<int>(point.y)) / 2};
    input.handle({.button = event});
    event.type = SDL_MOUSEBUTTONUP;
    event.state = SDL_RELEASED;
    input.handle({.button = event});
  }

  void play(engine::Seconds time) {
    for (const auto end = player.elapsed() + time; player.elapsed() < end; input.update())
      player.tick();
  }

  [[nodiscard]] Direction held() const {
    return static_cast<Direction>(player.store.get(key::move));
  }

  // The order of these members matters: `alerts` and `window` use the player's assets, and `input`
  // refers to all three, so it is made last and destroyed first.
  drive::Player player;
  Alerts alerts{player.assets};
  GameWindow window = open_window();
  DesktopInput input{player.director(), window, alerts};
};

TEST_F(Desktop, TheNewestArrowKeyHeldSteers) {
  player.enter(SceneId::kTestMap);
  key(SDLK_UP, SDL_PRESSED);
  key(SDLK_LEFT, SDL_PRESSED);
  // A repeat of the older key must not make it the newest; Left still steers until it is released,
  // and then Up, still held, takes over.
  key(SDLK_UP, SDL_PRESSED, /*repeat=*/1);
  EXPECT_EQ(held(), Direction::kLeft);
  key(SDLK_LEFT, SDL_RELEASED);
  EXPECT_EQ(held(), Direction::kUp);
  input.release_keys();
  play(0.1);
  EXPECT_EQ(held(), Direction::kNone);
}

TEST_F(Desktop, AnArrowKeyHeldThroughAFadeWalksOnBehindIt) {
  player.enter(SceneId::kTestMap);
  key(SDLK_RIGHT, SDL_PRESSED);
  // The test map sets `key::move` to 0 as it is built, so the arrow still held has to be put back
  // for the walk to begin after the one-second fade.
  player.game().router.go(SceneId::kTestMap, {1});
  const MapPoint start = player.leader();
  play(0.9);
  EXPECT_EQ(player.leader(), start);
  play(0.5);
  EXPECT_GT(player.leader().x, start.x);
}

TEST_F(Desktop, EnterAloneReadsTheOpeningAndThenPressesOk) {
  player.enter(MapKind::kTown, 3);
  play(2);
  // The limit ends the loop if the party never becomes free to walk; the assertion after it then
  // fails.
  for (int page = 0; page < 2000 && !player.can_walk(); ++page) {
    hit(SDLK_RETURN);
    play(0.3);
  }
  ASSERT_TRUE(player.can_walk());
  // Drops the sounds made while reading, so the single button sound expected below belongs to
  // Space, and its repeat adds none.
  player.audio.effects.clear();
  key(SDLK_SPACE, SDL_PRESSED);
  key(SDLK_SPACE, SDL_PRESSED, /*repeat=*/1);
  EXPECT_EQ(player.audio.effects, std::vector<std::string>{"se_btn.mp3"});
}

TEST_F(Desktop, KeysPressNothingInTheOpenMenu) {
  player.store.set(key::story_flg, 5);
  player.enter(MapKind::kField, 1);
  play(2);
  player.push("btn_menu.png");
  const std::string screen = player.describe_screen();
  for (const SDL_Keycode code : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN}) hit(code);
  play(0.5);
  EXPECT_EQ(player.describe_screen(), screen);
}

TEST_F(Desktop, AnAlertTakesTheClickOrKeyThatDismissesIt) {
  // The splash fades in and out for 3.1 s each, so the language buttons are up after 6.2 s.
  play(6.3);
  const engine::Button& english = *player.buttons("lang_eng.png").at(0);
  alerts.show("First", "");
  alerts.show("Second", "");
  // Escape dismisses one alert and the click the other. Though that click lands on the English
  // button, the language stays unset until the next click.
  hit(SDLK_ESCAPE);
  click(english);
  EXPECT_FALSE(alerts.open());
  EXPECT_EQ(player.store.get(key::english), 0);
  click(english);
  EXPECT_EQ(player.store.get(key::english), 1);
}

TEST_F(Desktop, LettersAreAskedForOnlyWhileABoxIsEdited) {
  BackupExchange& backup = player.scene_as<Newgame>().backup();
  backup.QR_End();
  click(backup.number_box());
  input.update();
  EXPECT_TRUE(SDL_IsTextInputActive());
  // Backspace takes the last digit of "47110", leaving "4711", and Return ends the editing.
  // `update` runs before each check of SDL's text input.
  input.handle({.text = {.type = SDL_TEXTINPUT, .text = "47110"}});
  hit(SDLK_BACKSPACE);
  hit(SDLK_RETURN);
  input.update();
  EXPECT_EQ(backup.number_box().text(), "4711");
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(Desktop, AWindowInMemoryGivesAWaitingEventAndOtherwiseTimesOut) {
  SDL_Event event;
  // Empties the queue first, as an event already waiting would be returned where a timeout is
  // expected.
  while (SDL_PollEvent(&event) != 0) {
  }
  EXPECT_FALSE(window.wait_for_event(event, 1));
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  ASSERT_TRUE(window.wait_for_event(event, 1));
  EXPECT_EQ(event.type, SDL_QUIT);
  // Timing out again shows that the quit event was taken from the queue and not just looked at.
  EXPECT_FALSE(window.wait_for_event(event, 1));
}

}  // namespace
}  // namespace tarnwick

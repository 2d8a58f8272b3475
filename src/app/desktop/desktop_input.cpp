/*
 * Sends SDL's events to whatever should react to them. For key presses an open alert comes first,
 * then an edited text box, and only then the keys that act as a finger. `pointer_` follows the
 * mouse in design coordinates, and `pointer_down_` tells whether the mouse has a touch open in the
 * game.
 */
#include "app/desktop/desktop_input.h"

#include <SDL.h>

#include "app/desktop/alerts.h"
#include "app/desktop/game_window.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/text_box.h"

namespace tarnwick {
namespace {

constexpr float kPixelsPerNotch = 70;

Direction arrow_of(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
      return Direction::kUp;
    case SDLK_DOWN:
      return Direction::kDown;
    case SDLK_LEFT:
      return Direction::kLeft;
    case SDLK_RIGHT:
      return Direction::kRight;
    default:
      return Direction::kNone;
  }
}

}  // namespace

// SDL reports a touch screen's first finger as the mouse.
void DesktopInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointer_ = window_.to_design(event.button.x, event.button.y);
      event.button.state == SDL_PRESSED ? press_pointer() : release_pointer();
      break;
    case SDL_MOUSEMOTION:
      pointer_ = window_.to_design(event.motion.x, event.motion.y);
      // The position is kept even with no button down, since the wheel needs to know what lies
      // under it.
      if (pointer_down_) director_.touch_moved(pointer_);
      break;
    case SDL_MOUSEWHEEL:
      turn_wheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(event.key);
      break;
    case SDL_TEXTINPUT:
      if (auto* box = engine::edited_text_box(*director_.scene())) box->type(event.text.text);
      break;
    default:
      break;
  }
}

void DesktopInput::update() {
  keys_.update();
  // Only while a box is edited, as an input method would otherwise eat the keys.
  const bool typing = engine::edited_text_box(*director_.scene()) != nullptr;
  // The exchange stores the new state and yields the old, so SDL is called only on a change.
  if (std::exchange(typing_, typing) != typing) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopInput::press_pointer() {
  keys_.release_all();
  // `pointer_down_` stays false here, so the release of this click does not reach the game.
  if (alerts_.open()) return alerts_.dismiss();
  pointer_down_ = true;
  director_.touch_began(pointer_);
}

void DesktopInput::release_pointer() {
  if (std::exchange(pointer_down_, false)) director_.touch_ended(pointer_);
}

void DesktopInput::turn_wheel(float notches) {
  if (alerts_.open() || director_.fading()) return;
  engine::for_each_shown<engine::ScrollView>(*director_.scene(), [&](engine::ScrollView& view) {
    if (view.screen_box().contains(pointer_)) {
      // One notch up takes 70 off the scroll, half a notch 35.
      view.scroll_to(view.scroll() - notches * kPixelsPerNotch);
    }
  });
}

void DesktopInput::handle_key(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const Direction arrow = arrow_of(code);
  // Handled before all else, so that an arrow let go under an alert does not stay held. Other keys
  // give kNone, which is never in the held list.
  if (key.state == SDL_RELEASED) return keys_.release_arrow(arrow);

  const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  // A key held down repeats, but only its first press confirms.
  const bool confirms = (enter || code == SDLK_SPACE) && key.repeat == 0;
  if (alerts_.open()) {
    if (confirms || code == SDLK_ESCAPE) alerts_.dismiss();
  } else if (auto* box = engine::edited_text_box(*director_.scene())) {
    if (code == SDLK_BACKSPACE) box->erase_last();
    if (enter) box->press_return();
  } else if (!pointer_down_) {
    // Reached only while the mouse has no touch open, so that the two do not mix.
    if (arrow != Direction::kNone && key.repeat == 0) keys_.press_arrow(arrow);
    if (confirms) keys_.confirm();
  }
}

}  // namespace tarnwick

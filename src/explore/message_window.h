// What the player sees of a conversation: the window and its text, the speaker, yes and no.
#pragma once

#include <functional>
#include <string>

#include "core/ui/typewriter.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/timer.h"
#include "scripts/page.h"

namespace tarnwick {

struct Game;

class MessageWindow {
 public:
  /// Starts hidden. `screen` must not scroll.
  MessageWindow(engine::Node& screen, Game& game);

  /// The window with its text and name plate.
  void mes_Visible(bool visible) { window_.set_visible(visible); }

  /// Starts typing a text, whether the window is visible or not.
  void type(std::string text);
  void retype();
  void finish_typing();
  [[nodiscard]] bool typing() const { return !typewriter_.finished(); }

  /// Shows a story page's portrait, name and tap mark, and starts its voice and music.
  void pc_event_set(const Page& page);
  /// Hides all that again and leaves the plain window.
  void pc_event_clear();
  void show_tap_mark() { tap_mark_.show(); }

  /// Shows yes and no until one of them is pressed.
  void smenu_set(std::function<void(bool yes)> answered);

  /// Hides everything and stops the voice.
  void close();

 private:
  void kaiwaupdate();
  void VoiceSelect();
  void PushSelect(bool yes);

  Game& game_;
  engine::Sprite& portrait_;
  engine::Sprite& expression_;
  engine::Sprite& window_;
  engine::Label& text_;
  engine::Sprite& name_plate_;
  engine::Label& name_;
  engine::Button& voice_button_;
  engine::Sprite& tap_mark_;
  engine::Menu& choices_;
  Typewriter typewriter_;
  engine::Timer typing_tick_{window_};
  std::string voice_;
  std::function<void(bool)> answered_;
};

}  // namespace tarnwick

// Runs a conversation page by page, and decides what a tap means meanwhile.
#pragma once

#include "explore/message_window.h"

namespace tarnwick {

/// A page, and how it is to be shown.
struct Leaf {
  enum class Style {
    kPlain,  ///< Text alone: townspeople, treasure.
    kStory,  ///< With speaker, voice, music and the tap mark.
    kNone,   ///< No window: something else has taken the screen.
  };

  Style style = Style::kNone;
  Page page;

  /// A page whose text is in the current language already.
  [[nodiscard]] static Leaf of_text(const std::string& text, Style style = Style::kPlain) {
    return {style, {.japanese = text, .english = text}};
  }
};

class ConversationRunner {
 public:
  /// The scene in which the conversations are held.
  class Host {
   public:
    /// Finds a page and does what goes with finding it, such as emptying a chest.
    [[nodiscard]] virtual Leaf look_up(int conversation, int page) = 0;
    /// Plays the page's cues, which may call any of the operations for scripts below.
    virtual void play_page(int conversation, int page) = 0;
    virtual void conversation_ended() = 0;

   protected:
    ~Host() = default;
  };

  ConversationRunner(engine::Node& screen, Game& game, Host& host);

  [[nodiscard]] bool is_open() const { return page_ != 0; }
  /// Open at a page that handed the screen to a facility, which has closed since. A facility's page
  /// is its conversation's last, so the next tap that reaches the map ends it.
  [[nodiscard]] bool is_spent() const;

  void open(int conversation, int last_page);
  /// Completes the page, turns it, or ends the conversation.
  void onTouchBegan();
  void kaiwa_end();

  // ---- For scripts ----

  void set_last_page(int page) { last_page_ = page; }
  void show_window(bool visible) { window_.mes_Visible(visible); }
  /// Hides the window and ignores taps, until `kaiwa_restart` or `ItemGetEnd2`.
  void hold();
  /// Types the page afresh in the plain window, while the taps stay held.
  void show_while_held();
  /// Shows the page with its speaker, from its start.
  void kaiwa_restart();
  /// Gives the taps back and leaves the window as it is, as at the end of a fanfare.
  void ItemGetEnd2();
  void ask(int yes_page, int no_page);

 private:
  void kaiwa_set(int page);
  void present();
  [[nodiscard]] const std::string& text() const;

  Game& game_;
  engine::Node& screen_;
  Host& host_;
  MessageWindow window_;
  int conversation_ = 0;
  int page_ = 0;  ///< 0 while no conversation is open.
  int last_page_ = 0;
  Leaf leaf_;
  /// What the page's cues have done to it.
  enum class Interruption { kNone, kHeld, kAsked } interruption_ = Interruption::kNone;
};

}  // namespace tarnwick

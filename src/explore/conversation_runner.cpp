/*
 * A tap completes the typing, turns to the next page or ends the conversation. Turning looks the
 * page up, stores its text, lets the host play its cues and only then presents it. The cues can
 * therefore hold the page, ask a question or end the conversation first, and the interruption they
 * leave behind decides what is presented. While animestop is 1, taps are ignored.
 */
#include "explore/conversation_runner.h"

#include "core/game.h"
#include "core/keys.h"
#include "engine/scene.h"

namespace tarnwick {

ConversationRunner::ConversationRunner(engine::Node& screen, Game& game, Host& host)
    : game_(game), screen_(screen), host_(host), window_(screen, game) {}

bool ConversationRunner::is_spent() const {
  return is_open() && leaf_.style == Leaf::Style::kNone && game_.store.get(key::animestop) == 0;
}

void ConversationRunner::open(int conversation, int last_page) {
  conversation_ = conversation;
  last_page_ = last_page;
  window_.mes_Visible(true);
  kaiwa_set(1);
}

void ConversationRunner::onTouchBegan() {
  const Store& store = game_.store;
  if (!is_open() || store.get(key::menu) == 1 || store.get(key::animestop) == 1) return;
  // With last_page_ at 3, a tap on the finished page 1 or 2 turns it and one on page 3 ends the
  // conversation.
  if (window_.typing()) {
    window_.finish_typing();
  } else if (page_ >= last_page_) {
    kaiwa_end();
  } else {
    kaiwa_set(page_ + 1);
  }
}

void ConversationRunner::kaiwa_set(int page) {
  page_ = page;
  // Cleared before the cues play, because they are what sets it: clearing later would wipe out a
  // hold or a question.
  interruption_ = Interruption::kNone;
  leaf_ = host_.look_up(conversation_, page);
  // page_ stays set, so the conversation still counts as open and is_spent can recognise it.
  if (leaf_.style == Leaf::Style::kNone) return window_.close();
  game_.store.set(key::text, text());
  host_.play_page(conversation_, page);
  // A cue may have ended the conversation, and presenting would then type into the closed window.
  if (is_open()) present();
}

void ConversationRunner::present() {
  const bool story = leaf_.style == Leaf::Style::kStory;
  // The question was on the page before, which stays up for the answer.
  if (interruption_ == Interruption::kAsked && (story || text().empty())) return;

  if (story && interruption_ == Interruption::kNone) window_.pc_event_set(leaf_.page);
  window_.type(text());
  if (!screen_.scene().leaving()) return;
  // The typewriter gets no more ticks, and an empty window should not linger through the fade.
  window_.finish_typing();
  if (text().empty() || leaf_.page.is_break()) window_.close();
}

void ConversationRunner::kaiwa_end() {
  window_.close();
  page_ = 0;
  game_.store.set(key::eventstop, 0);
  game_.store.set(key::animestop, 0);
  host_.conversation_ended();
}

void ConversationRunner::hold() {
  interruption_ = Interruption::kHeld;
  game_.store.set(key::animestop, 1);
  window_.mes_Visible(false);
  window_.pc_event_clear();
}

void ConversationRunner::show_while_held() {
  window_.mes_Visible(true);
  window_.retype();
}

void ConversationRunner::kaiwa_restart() {
  window_.pc_event_set(leaf_.page);
  show_while_held();
  ItemGetEnd2();
}

void ConversationRunner::ItemGetEnd2() {
  game_.store.set(key::animestop, 0);
  window_.show_tap_mark();
}

void ConversationRunner::ask(int yes_page, int no_page) {
  interruption_ = Interruption::kAsked;
  game_.store.set(key::animestop, 1);
  window_.smenu_set([this, yes_page, no_page](bool yes) {
    // Released before the answer's page is set, so that this page's own cues can hold the taps
    // again.
    game_.store.set(key::animestop, 0);
    kaiwa_set(yes ? yes_page : no_page);
  });
}

const std::string& ConversationRunner::text() const {
  return leaf_.page.text(game_.store.get(key::english) != 0);
}

}  // namespace tarnwick

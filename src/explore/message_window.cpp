/*
 * Builds the conversation window from nodes on a fixed screen and types its text out step by step.
 * A text is loaded into the typewriter, and a timer then copies a longer part of it to the label
 * at each tick until it is complete. Story pages add a portrait, a name, a voice and music to the
 * plain window, and clearing takes the visible additions off again. A question keeps its callback
 * until yes or no is pressed.
 */
#include "explore/message_window.h"

#include <fmt/core.h>

#include "core/common.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/sounds.h"
#include "core/ui/widgets.h"
#include "explore/stage.h"

namespace tarnwick {
namespace {

using engine::kScreenCentre;
using engine::Vec2;

// On the screen, in whose middle the leader usually stands.
constexpr Vec2 kWindowCentre = kScreenCentre - Vec2(0, Common::kWindowBelowLeader);
// The y axis points up, so subtracting moves down: the mark sits 185 below the middle of the
// window.
constexpr Vec2 kTapMarkCentre = kWindowCentre - Vec2(0, 185);
constexpr Vec2 kChoicesCentre = kScreenCentre - Vec2(0, 50);

// From the middle of the window. Three lines of text sit in its middle.
constexpr Vec2 kTextTopLeft{-Common::kTextLeft, 45};
constexpr int kTextWidth = 620;
/// The name ends before the voice button.
constexpr int kNameWidth = 228;
constexpr int kUsualChoiceGap = 80;

constexpr std::string_view kStoryWindow = "mes_window.png";
constexpr std::string_view kPlainWindow = "mes_window2.png";

// The stored size wins over the style's default. It is read when the window is built, and the name
// label takes over the same size.
engine::TextStyle text_style(const Store& store) {
  engine::TextStyle style{.box = {kTextWidth, 0}};
  style.size = store.get(key::msize, style.size);
  return style;
}

}  // namespace

// Members are initialised in the order of their declaration in the class: text_ must stay before
// name_, which reads its style, and each parent before its children. The name's offset is measured
// from the window, so the plate's own offset is subtracted.
MessageWindow::MessageWindow(engine::Node& screen, Game& game)
    : game_(game),
      portrait_(screen.add<engine::Sprite>({kScreenCentre, screen_z::kPortrait})),
      expression_(portrait_.add<engine::Sprite>()),
      window_(screen.add<engine::Sprite>({kWindowCentre, screen_z::kWindow}, kPlainWindow)),
      text_(window_.add<engine::Label>({kTextTopLeft}, "", text_style(game.store))),
      name_plate_(
          window_.add<engine::Sprite>({to_vec(Common::kNamePlateOffset)}, "name_window.png")),
      name_(name_plate_.add<engine::Label>({Common::kNameOffset.x - Common::kNamePlateOffset.x, 0},
                                           "", ui::one_line(text_.style().size, kNameWidth))),
      voice_button_(ui::add_button(window_, to_vec(Common::kVoiceButtonOffset), "se_start",
                                   [this] { VoiceSelect(); })),
      tap_mark_(screen.add<engine::Sprite>({kTapMarkCentre, screen_z::kTapMark}, "tap.png")),
      choices_(ui::add_yes_no(screen, {kChoicesCentre, screen_z::kWindow},
                              game.store.get(key::smargin, kUsualChoiceGap),
                              [this](bool yes) { PushSelect(yes); })) {
  text_.set_anchor(engine::anchor::kTopLeft);
  name_.set_anchor(engine::anchor::kLeft);
  choices_.hide();
  window_.hide();
  pc_event_clear();
}

void MessageWindow::type(std::string text) {
  typewriter_.load(std::move(text));
  retype();
}

// Types the loaded text again from its start. The interval is read each time, so a changed text
// speed counts from the next text on.
void MessageWindow::retype() {
  typewriter_.rewind();
  text_.set_text("");
  typing_tick_.every(game_.store.get(key::kaiwa), [this] { kaiwaupdate(); });
}

void MessageWindow::finish_typing() {
  typewriter_.finish();
  // One update by hand shows the whole text at once and stops the timer, without waiting for the
  // next tick.
  kaiwaupdate();
}

void MessageWindow::kaiwaupdate() {
  typewriter_.advance();
  text_.set_text(typewriter_.shown());
  if (typewriter_.finished()) typing_tick_.stop();
}

void MessageWindow::pc_event_set(const Page& page) {
  const Common common(game_);
  window_.set_picture(kStoryWindow);
  portrait_.set_visible(page.portrait != 0);
  // Portrait 3 with expression 2 shows "pc_event3.png" and "face3_2.png"; expression 0 clears the
  // face left by an earlier page.
  if (page.portrait != 0) {
    portrait_.set_picture(fmt::format("pc_event{}.png", page.portrait));
    expression_.set_picture(
        page.expression != 0 ? fmt::format("face{}_{}.png", page.portrait, page.expression) : "");
  }
  name_plate_.set_visible(page.speaker != 0);
  name_.set_text(common.jp_eng_name_change(page.speaker));
  voice_ = page.voice;
  // A page without a voice passes "0", as close() does, so the voice of the page before does not
  // run on.
  voice_button_.set_visible(voice_.empty() ? common.voice_select("0", false)
                                           : common.voice_select(voice_));
  // An empty field leaves the current music alone. "0" is passed on as it is, while "5" becomes
  // "bgm_5.mp3".
  if (!page.music.empty()) {
    common.bgm_select(page.music == "0" ? page.music : fmt::format("bgm_{}.mp3", page.music));
  }
  show_tap_mark();
}

void MessageWindow::pc_event_clear() {
  window_.set_picture(kPlainWindow);
  portrait_.hide();
  name_plate_.hide();
  voice_button_.hide();
  tap_mark_.hide();
}

void MessageWindow::smenu_set(std::function<void(bool)> answered) {
  answered_ = std::move(answered);
  choices_.show();
  tap_mark_.hide();
}

void MessageWindow::close() {
  pc_event_clear();
  window_.hide();
  type("");
  Common(game_).voice_select("0", false);
}

void MessageWindow::VoiceSelect() { Common(game_).voice_select(voice_); }

void MessageWindow::PushSelect(bool yes) {
  Common(game_).se_select(yes ? sound::kButton : sound::kRefusal);
  choices_.hide();
  // The callback is taken out before it runs, and the choices are already hidden, so it may ask
  // the next question through smenu_set without having that undone here.
  std::exchange(answered_, nullptr)(yes);
}

}  // namespace tarnwick

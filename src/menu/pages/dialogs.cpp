/*
 * Builds the windows that lie over a menu page and decides which touches get past them. `Barrier`
 * swallows the touches in its area, and `Shade` adds a dark layer over everything above the
 * footer; the notice, the prompt and the target choice are shades with a window on top.
 * `PassingNotice` is a bare sprite that only listens. What the player chooses goes back to the
 * page through callbacks.
 */
#include "menu/pages/dialogs.h"

#include "core/texts.h"
#include "core/ui/widgets.h"
#include "menu/party_cards.h"

namespace tarnwick::menu {
namespace {

using engine::Align;

constexpr engine::Color kDusk{26, 20, 48, 165};
constexpr engine::Place kWindowPlace{360, 730};
constexpr std::string_view kNoticePaper = "menu_notice.png";
constexpr int kNoticeLine = 6;
constexpr int kWhoIsItForText = 213;

/// One or two lines of dark letters on a window's paper.
engine::Label& add_message(engine::Node& window, int y, std::string_view message = {}) {
  return ui::add_label(window, {0, y}, message, ui::one_line(26, 520, Align::kCentre, ui::kInk));
}

engine::Label& add_subject(engine::Node& window, int y, std::string_view subject = {}) {
  return ui::add_label(window, {0, y}, subject, ui::one_line(24, 520, Align::kCentre, ui::kGold));
}

}  // namespace

Barrier::Barrier(engine::Node& parent, engine::Rect area, engine::Callback on_touch)
    : Node(parent), area_(area), on_touch_(std::move(on_touch)) {}

engine::Node::Claim Barrier::claim_touch(engine::Vec2 point) const {
  // A hidden barrier ignores the touch, and so does one whose area lies elsewhere: a shade starts
  // at y 124 and leaves the tabs below it free.
  return shown() && area_.contains(point) ? Claim::kSwallow : Claim::kIgnore;
}

void Barrier::touch_began(engine::Vec2 /*point*/) {
  if (on_touch_) on_touch_();
}

Shade::Shade(engine::Node& parent, engine::Callback on_touch)
    : Barrier(parent, kAboveFooter, std::move(on_touch)) {
  add<engine::ColorLayer>(kAboveFooter.origin, kDusk, kAboveFooter.size);
}

Notice::Notice(engine::Node& parent, std::string_view message, engine::Callback then)
    : Shade(parent, [this, then = std::move(then)] {
        // The notice goes first, so that it does not linger over whatever `then` opens. An empty
        // `then` just closes it.
        remove();
        if (then) then();
      }) {
  add_message(add<engine::Sprite>(kWindowPlace, kNoticePaper), kNoticeLine, message);
}

PassingNotice::PassingNotice(engine::Node& parent, std::string_view message)
    : Sprite(parent, kNoticePaper) {
  add_message(*this, kNoticeLine, message);
  listen({.began = [this](engine::Vec2) { remove(); }});
}

// The window has to exist before the question that is placed on it, and members are initialised in
// the order in which the class declares them.
Prompt::Prompt(engine::Node& parent, std::string_view subject)
    : Shade(parent),
      window_(add<engine::Sprite>(kWindowPlace, "item_window.png")),
      question_(add_message(window_, 157)),
      answers_(add()) {
  add_subject(window_, 78, subject);
}

engine::Node& Prompt::ask(std::string_view question) {
  say(question);
  // Clearing the old buttons lets one prompt pass from question to question, as when throwing an
  // item away turns into yes or no.
  answers_.remove_children();
  return answers_;
}

void Prompt::ask_yes_no(std::string_view question, const std::function<void(bool)>& on_answer) {
  ui::add_yes_no(ask(question), {360, 680}, /*padding=*/80, on_answer);
}

TargetChoice::TargetChoice(engine::Node& parent, Game& game, Handler on_choose,
                           engine::Callback on_close)
    : Shade(parent),
      window_(add<engine::Sprite>({360, 620}, "char_window.png")),
      message_(add_message(window_, 332, catalogue_text(kWhoIsItForText).in(game.store))),
      subject_(add_subject(window_, 258)) {
  // The handler receives the choice itself, so it can change the message, or end the choice with
  // `finish`, without keeping a pointer to it.
  add<PartyCards>({0, 600}, game, [this, on_choose = std::move(on_choose)](int position) {
    on_choose(*this, position);
  });
  ui::add_button(*this, {360, 280}, "btn_menu_close", std::move(on_close));
}

}  // namespace tarnwick::menu

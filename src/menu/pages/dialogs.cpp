#include "menu/pages/dialogs.h"

#include "core/texts.h"
#include "core/ui/widgets.h"
#include "menu/party_cards.h"

namespace tarnwick::menu {
namespace {

using engine::Align;

constexpr engine::Color kDusk{26, 20, 48, 165};
constexpr int kFooterHeight = 124;
constexpr int kWhoIsItForText = 213;

/// One or two lines of dark letters on a window's paper.
engine::Label& add_message(engine::Node& window, int y, std::string_view message = {}) {
  return ui::add_label(window, {0, y}, message, ui::one_line(26, 520, Align::kCentre, ui::kInk));
}

engine::Label& add_subject(engine::Node& window, int y, std::string_view subject = {}) {
  return ui::add_label(window, {0, y}, subject, ui::one_line(24, 520, Align::kCentre, ui::kGold));
}

}  // namespace

Shade::Shade(engine::Node& parent, Reach reach)
    : Node(parent),
      veil_(add<engine::ColorLayer>({0, reach == Reach::kPage ? kFooterHeight : 0}, kDusk)) {}

engine::Node::Claim Shade::claim_touch(engine::Vec2 point) const {
  return shown() && veil_.screen_box().contains(point) ? Claim::kSwallow : Claim::kIgnore;
}

void catch_taps(engine::Node& node, engine::Callback on_tap) {
  const auto began = [on_tap = std::move(on_tap)](engine::Vec2) {
    if (on_tap) on_tap();
  };
  node.add({0, 0, kDialog.z}).listen({.began = began, .swallows = true});
}

Notice::Notice(engine::Node& parent, std::string_view message, engine::Callback then)
    : Shade(parent, Reach::kScreen) {
  auto& window = add<engine::Sprite>({360, 730}, "menu_notice.png");
  add_message(window, 6, message);
  catch_taps(*this, [this, then = std::move(then)] {
    remove();
    if (then) then();
  });
}

Prompt::Prompt(engine::Node& parent, std::string_view subject)
    : Shade(parent, Reach::kPage),
      window_(add<engine::Sprite>({360, 765}, "menu_prompt.png")),
      question_(add_message(window_, 124)),
      answers_(add()) {
  add_subject(window_, 42, subject);
}

engine::Node& Prompt::ask(std::string_view question) {
  say(question);
  answers_.remove_children();
  return answers_;
}

void Prompt::ask_yes_no(std::string_view question, const std::function<void(bool)>& on_answer) {
  ui::add_yes_no(ask(question), {360, 680}, /*padding=*/80, on_answer);
}

TargetChoice::TargetChoice(engine::Node& parent, Game& game, Handler on_choose,
                           engine::Callback on_close)
    : Shade(parent, Reach::kPage),
      window_(add<engine::Sprite>({360, 620}, "char_window.png")),
      message_(add_message(window_, 332, catalogue_text(kWhoIsItForText).in(game.store))),
      subject_(add_subject(window_, 258)) {
  add<PartyCards>({0, 600}, game, [this, on_choose = std::move(on_choose)](int position) {
    on_choose(*this, position);
  });
  ui::add_button(*this, {360, 280}, "btn_menu_close", std::move(on_close));
}

}  // namespace tarnwick::menu

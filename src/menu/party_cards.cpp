/*
 * Draws the party as a row of pressable cards, with an empty frame at each position beyond the
 * current party size. PartyCards builds the row once, in its constructor, and passes the screen's
 * handler the position of the pressed card, counted from 1. A card keeps a reference to the store
 * and reads the points from it in show_health, so a changed value appears only after that call.
 * Set_HPMP, an override of HudHooks, makes the call for one position.
 */
#include "menu/party_cards.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/keys.h"
#include "core/party.h"
#include "core/texts.h"
#include "core/ui/widgets.h"

namespace tarnwick {
namespace {

using engine::Align;
namespace anchor = engine::anchor;

// From the centre of a card.
constexpr int kHalfWidth = 68;
constexpr int kNameLine = -70;
constexpr int kUpperLine = -112;
constexpr int kLowerLine = -164;
// Subtracted from a line's y, so the gauge of the upper line sits at -112 - 21 = -133.
constexpr int kGaugeBelowLine = 21;
constexpr int kLevelLine = -220;

constexpr int kNameSize = 22;
constexpr int kCaptionSize = 18;
constexpr int kValueSize = 20;
// Of the 136 between the two edges this leaves 34 for the caption on the left.
constexpr int kValueWidth = 102;

}  // namespace

// The frame name is kept as a view and read again at each change of look, so its characters must
// outlive the card. The two figures are built in the order of Line, whose values index them.
MemberCard::MemberCard(engine::Node& parent, const Store& store, Character who,
                       std::string_view frame, engine::Callback on_press)
    : Button(parent, "", "", std::move(on_press)),
      store_(store),
      who_(who),
      frame_(frame),
      portrait_(add<engine::Sprite>()),
      knocked_out_(add<engine::Sprite>({}, "dead_img.png")),
      figures_{add_figure(kUpperLine, "menu_gauge_hp.png"),
               add_figure(kLowerLine, "menu_gauge_mp.png")} {
  ui::add_label(*this, {0, kNameLine}, character_name(who).in(store),
                ui::one_line(kNameSize, 2 * kHalfWidth, Align::kCentre));
  ui::add_label(*this, {0, kLevelLine}, fmt::format("Lv {}", store.get(key::lv(who))),
                {.size = kNameSize, .color = ui::kCream});
  Char_Window_Change(Look::kNormal);
  show_health();
}

void MemberCard::Char_Window_Change(Look look) {
  const bool able = look != Look::kUnable;
  const std::string pressed = fmt::format("{}{}.png", frame_, able ? "_pu" : "_ng");
  // A normal card changes to the "_pu" picture when pressed. A chosen card has "_pu" in both
  // states and an unable one "_ng" in both, so a press does not alter their frame.
  set_pictures(look == Look::kNormal ? fmt::format("{}.png", frame_) : pressed, pressed);
  portrait_.set_picture(fmt::format("char_img{}{}.png", able ? "" : "_ng", number_of(who_)));
}

void MemberCard::show_health() {
  write_points(Line::kUpper, "HP", store_.get(key::now_hp(who_)), store_.get(key::max_hp(who_)));
  write_points(Line::kLower, "MP", store_.get(key::now_mp(who_)), store_.get(key::max_mp(who_)));
  knocked_out_.set_visible(store_.get(key::now_hp(who_)) == 0);
}

void MemberCard::write(Line line, std::string_view caption, std::string_view value,
                       engine::Color color) {
  const Figure& shown = figure(line);
  shown.caption.set_text(caption);
  shown.value.set_text(value);
  shown.value.set_color(color);
  shown.gauge.hide();
}

void MemberCard::write_points(Line line, std::string_view caption, int now, int most) {
  write(line, caption, fmt::format("{}/{}", now, most));
  // This must follow write, which hides the gauge. 45 of 60 points give 75 percent, and a maximum
  // of 0 is divided as 1.
  figure(line).gauge.set_percent(100.0F * static_cast<float>(now) / std::max(most, 1));
  figure(line).gauge.show();
}

MemberCard::Figure MemberCard::add_figure(int y, std::string_view gauge_picture) {
  auto& gauge = add<engine::ProgressBar>({0, y - kGaugeBelowLine}, gauge_picture);
  gauge.add<engine::Sprite>({0, 0, -1}, "menu_gauge.png");
  return {ui::add_label(*this, {-kHalfWidth, y}, "", {.size = kCaptionSize, .color = ui::kGold},
                        anchor::kLeft),
          ui::add_label(*this, {kHalfWidth, y}, "",
                        ui::one_line(kValueSize, kValueWidth, Align::kRight), anchor::kRight),
          gauge};
}

PartyCards::PartyCards(engine::Node& parent, Game& game, const Handler& on_press,
                       const CardStyle& style)
    : Node(parent), link_(game.hud, *this) {
  const Store& store = game.store;
  for (int position = 1; position <= kMaxPartySize; ++position) {
    // With the default style the positions lie at x 105, 275, 445 and so on.
    const engine::Place place{style.first_x + (position - 1) * style.pitch, 0};
    if (position > store.get(key::member)) {
      add<engine::Sprite>(place, "menu_char_window_empty.png");
      // Empty frames stay out of cards_, so the card of position n is always at index n - 1.
      continue;
    }
    cards_.push_back(&add<MemberCard>(place, store, party_member(store, position), style.frame,
                                      [on_press, position] { on_press(position); }));
  }
}

void PartyCards::Set_HPMP(int position) {
  // A position without a card is ignored here, whereas card() would throw for it.
  if (position >= 1 && position <= std::ssize(cards_)) card(position).show_health();
}

}  // namespace tarnwick

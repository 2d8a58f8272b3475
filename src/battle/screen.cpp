/*
 * Builds the battle's picture and switches between its two text windows. The constructor adds the
 * party's windows, the enemies, the effects and the backgrounds as child nodes and keeps
 * references to those that change later. From then on prompt and Set_Mes_Pos write the text, and
 * refresh passes the fighters' state on to both sides.
 */
#include "battle/screen.h"

#include <algorithm>

#include "battle/pace.h"
#include "battle/rules/encounter.h"
#include "core/ui/widgets.h"
#include "platform/message_positions.h"

namespace tarnwick::battle {
namespace {

using engine::Label;
using engine::Sprite;

constexpr engine::Vec2 kMessageWindow{360, 680};

}  // namespace

// Members are initialised in the order of their declaration, and each label is added to its
// window, so a window must stay declared before its label.
Screen::Screen(Node& parent, const Fight& fight, const std::function<void(Slot)>& on_tap)
    : Node(parent),
      party(add<PartyWindows>({}, fight.fighters, on_tap)),
      enemies(add<EnemyRow>({}, fight.fighters, on_tap)),
      effects(add<Effects>()),
      store_(fight.store),
      prompt_window_(add<Sprite>({360, 655}, "battle_mes_window2.png")),
      prompt_(prompt_window_.add<Label>({}, "", ui::one_line(24, 600, engine::Align::kCentre))),
      message_window_(add<Sprite>(kMessageWindow, "battle_mes_window.png")),
      message_(message_window_.add<Label>({}, "", ui::one_line(28, 640))) {
  add<Sprite>({360, 933, -1}, Battle_Area_Select(store_));
  add<Sprite>({360, 292, -1}, "battle_back.png");
  message_.set_anchor(engine::anchor::kBottomLeft);
  prompt("");
}

void Screen::prompt(std::string_view text) {
  message_window_.hide();
  prompt_window_.show();
  prompt_.set_text(text);
}

void Screen::Set_Mes_Pos(std::string_view message) {
  prompt_window_.hide();
  message_window_.show();
  message_.set_text(message);
  // The label hangs from its last line, so it sinks as lines are added.
  constexpr int kOneLineY = 682;
  constexpr int kMostBreaks = 3;
  const auto breaks = static_cast<int>(std::ranges::count(message, '\n'));
  // Texts with more than three line breaks take the position for three.
  const int y = breaks == 0 ? kOneLineY : GetBattleMesPos(std::min(breaks, kMostBreaks));
  // The label is a child of the window, so the window's place is subtracted from the screen
  // position. A single line gives (40, 702) - (360, 680) = (-320, 22).
  message_.set_position(engine::Vec2{40, y + 20} - kMessageWindow);
}

void Screen::refresh(const Fighters& fighters) {
  party.refresh(fighters);
  enemies.refresh(fighters, pace(store_).fall);
}

engine::Vec2 Screen::position_of(Slot slot) const {
  return is_member(slot) ? PartyWindows::position_of(slot) : enemies.position_of(slot);
}

}  // namespace tarnwick::battle
